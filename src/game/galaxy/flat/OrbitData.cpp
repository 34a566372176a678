/*
 * Computes points on two independent paths that share one step size: a tilted flat ellipse and a
 * level circle in 3D. The constructor fixes the tilt and the outline from where the clips stand at
 * that time, while `my_loop` adds the centre's current position, so the path travels with its
 * centre. The 3D part needs `set3DProperty` first; until then its radius is 0 and it has no line.
 * Each loop method advances its own angle, so they can be called independently.
 */
#include "game/galaxy/flat/OrbitData.h"

#include "engine/DisplayObject.h"
#include "engine/Lines3D.h"

#include <cmath>

namespace velmora {
namespace {

constexpr int kDegreesPerTurn = 360;
constexpr double kTurn = engine::radians(kDegreesPerTurn);
constexpr double kLineWidth = 2;

// Takes off one turn at most, so a step must be smaller than a full turn; 359 degrees plus 3 gives
// 2. A negative angle is not wrapped.
double advanced(double angle, double step)
{
    angle += step;
    return angle > kTurn ? angle - kTurn : angle;
}

}  // namespace

OrbitData::OrbitData(engine::DisplayObject& target, engine::DisplayObject& centre, double radiusX, double radiusY,
                     double degreesPerStep, double startDegrees)
    : target_(&target), centre_(&centre), defaultCentre_(centre.position()), radius_(radiusX, radiusY),
      tilt_(std::atan2(target.y - centre.y, target.x - centre.x)), step_(engine::radians(degreesPerStep)),
      angle_(engine::radians(startDegrees)), pointAngle_(angle_)
{
    engine::Bounds bounds;
    // Both 0 and 360 degrees are included, which makes 361 points and closes the outline.
    for (int degrees = 0; degrees <= kDegreesPerTurn; ++degrees)
        bounds.add(outline_.emplace_back(pointAt(engine::radians(degrees))));
    extent_ = bounds.rect();
}

engine::Point OrbitData::pointAt(double radians) const
{
    // With no tilt and radii of 100 and 50, 0 degrees gives (100, 0) and 90 degrees gives (0,
    // -50).
    const double along = std::cos(radians) * radius_.x;
    const double across = std::sin(radians) * radius_.y;
    // Not a true rotation: y builds on the turned x, which flattens a steep ellipse.
    const double x = along * std::cos(tilt_) - across * std::sin(tilt_);
    return {x, x * std::sin(tilt_) - across * std::cos(tilt_)};
}

void OrbitData::my_loop()
{
    // The point is taken before the angle advances, so the first call yields the start angle.
    now_ = centre_->position() + pointAt(angle_);
    // Where the sine is exactly 0 the side is undecided, and the last one stands; at a start angle
    // of 0 that is the initial `false`.
    if (const double side = std::sin(angle_); side != 0)
        front_ = side > 0;
    angle_ = advanced(angle_, step_);
}

std::vector<OrbitData::Command> OrbitData::getOrbitalCommandList() const
{
    std::vector<Command> commands;
    for (std::size_t i = 0; i < outline_.size(); ++i)
        commands.push_back(i == 0 ? Command::MoveTo : Command::LineTo);
    return commands;
}

void OrbitData::_remove()
{
    // Only the target is let go. The centre stays, so `my_loop` can still be called.
    target_ = nullptr;
    disposeLineData();
}

void OrbitData::set3DProperty(double radius, engine::Vector3 centre, double rotX, double rotY)
{
    radius3d_ = radius;
    centre3d_ = centre;
    lineDegrees_ = {rotX, rotY};
    createOrbitalPolygon();
}

engine::Vector3 OrbitData::circleAt(double radians) const
{
    // Angle 0 lies towards positive z. With a radius of 10 round (0, 0, 5), 0 degrees gives (0, 0,
    // 15) and 90 degrees gives (10, 0, 5).
    return {std::sin(radians) * radius3d_ + centre3d_.x, 0, std::cos(radians) * radius3d_ + centre3d_.z};
}

void OrbitData::createOrbitalPolygon()
{
    // Each call makes a new line object of 360 chords, one a degree. Whoever added the previous
    // one to a scene has to replace it there.
    line_ = std::make_shared<engine::Lines3D>();
    for (int degrees = 0; degrees < kDegreesPerTurn; ++degrees) {
        line_->lines.push_back({.from = circleAt(engine::radians(degrees)),
                                .to = circleAt(engine::radians(degrees + 1)),
                                .color = engine::Color::rgb(0xFFFFFF),
                                .width = kLineWidth});
    }
    line_->rotationX = lineDegrees_.x;
    line_->rotationY = lineDegrees_.y;
}

void OrbitData::point3d_loop()
{
    point3d_ = circleAt(pointAngle_);
    pointAngle_ = std::fmod(pointAngle_ + step_, kTurn);
}

void OrbitData::line3d_loop()
{
    if (!line_)
        return;
    const auto point = circleAt(lineAngle_);
    line_->x = point.x;
    line_->z = point.z;
    lineAngle_ = advanced(lineAngle_, step_);
}

OrbitData createVerticalOrbit(engine::DisplayObject& clip, engine::DisplayObject& centre, double degreesPerStep,
                              double startDegrees)
{
    // A clip level with its centre gives a second radius and a tilt of 0, so its path shrinks to a
    // straight line through the centre. A component may be negative, which starts the path on that
    // side.
    const auto way = clip.position() - centre.position();
    return {clip, centre, way.x, way.y, degreesPerStep, startDegrees};
}

}  // namespace velmora
