#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
class Lines3D;
}  // namespace engine

namespace velmora {

// How a flat clip circles a centre clip on a tilted ellipse: its point step by step, which side of the centre it is on,
// and the ellipse's outline. It can also carry a circular orbit in 3D. It shows nothing and moves no clip itself, and
// both clips outlive it.
class OrbitData {
public:
    enum class Command { MoveTo, LineTo };

    // The ellipse is tilted towards where the target stands now.
    OrbitData(engine::DisplayObject& target, engine::DisplayObject& centre, double radiusX, double radiusY,
              double degreesPerStep, double startDegrees = 0);

    // None after `_remove`.
    engine::DisplayObject* getMyPlanet() const { return target_; }
    engine::DisplayObject& getCenter() const { return *centre_; }
    // Where the centre stood when the path was made.
    double getDefaultX() const { return defaultCentre_.x; }
    double getDefaultY() const { return defaultCentre_.y; }

    void my_loop();
    // The point of the last step, in the space that holds the centre.
    engine::Point now() const { return now_; }
    bool isFront() const { return front_; }

    // The outline round the origin, as one command and one point a degree.
    std::vector<Command> getOrbitalCommandList() const;
    const std::vector<engine::Point>& getOrbitalDataList() const { return outline_; }
    double orbitalWidth() const { return extent_.width; }
    double orbitalHeight() const { return extent_.height; }
    void disposeLineData() { outline_ = {}; }
    void _remove();

    // The 3D orbit is a level circle; its line is then turned by so many degrees about x and y.
    void set3DProperty(double radius, engine::Vector3 centre, double rotX, double rotY);
    void createOrbitalPolygon();
    // None until it is built. Whoever shows it adds it to a scene.
    const std::shared_ptr<engine::Lines3D>& orbitalLine() const { return line_; }
    engine::Vector3 point3d() const { return point3d_; }
    // One step round the circle: of the point, and of the line as a whole.
    void point3d_loop();
    void line3d_loop();

private:
    engine::Point pointAt(double radians) const;
    engine::Vector3 circleAt(double radians) const;

    engine::DisplayObject* target_;
    engine::DisplayObject* centre_;
    engine::Point defaultCentre_;
    engine::Point radius_;
    double tilt_;  // every angle is in radians
    double step_;
    double angle_;
    engine::Point now_{};
    bool front_ = false;
    std::vector<engine::Point> outline_;
    engine::Rect extent_;

    double radius3d_ = 0;
    engine::Vector3 centre3d_{};
    engine::Point lineDegrees_{};
    engine::Vector3 point3d_{};
    double pointAngle_;
    double lineAngle_ = 0;
    std::shared_ptr<engine::Lines3D> line_;
};

// A path whose radii are the two components of the way from the centre to the clip.
OrbitData createVerticalOrbit(engine::DisplayObject& clip, engine::DisplayObject& centre, double degreesPerStep,
                              double startDegrees = 0);

}  // namespace velmora
