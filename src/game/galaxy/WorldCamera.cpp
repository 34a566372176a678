/*
 * Moves the world in front of a camera instead of the camera itself. A move sets the state and
 * starts a tween, and play_loop(), called once a frame, turns a finished move into rest and then
 * keeps a followed planet centred. A dive has its own state, which play_loop() leaves alone until
 * resetDive() or another move ends it. Dragging, pinching and returning to the default view give
 * up the followed planet.
 */
#include "game/galaxy/WorldCamera.h"

#include "game/galaxy/WorldLayout.h"
#include "game/galaxy/WorldPlanet.h"

#include <algorithm>

namespace velmora {
namespace {

using engine::Property;

constexpr double kCentringSeconds = 0.5;
constexpr double kDiveSeconds = 0.6;
constexpr double kReturnSeconds = 0.7;
constexpr engine::Vector3 kDive{0, 0, -1000};
constexpr double kPinchStep = 80;
// How far the world may stray, in radii of its widest orbit.
constexpr double kDragRange = 2;
constexpr double kPinchRange = 1.5;

double within(double value, double bound)
{
    return std::clamp(value, -bound, bound);
}

}  // namespace

bool WorldCamera::isAtDefaultPosition() const
{
    return world_.position() == layout_.defaultPosition;
}

engine::Vector3 WorldCamera::getCameraPosition(const WorldPlanet& planet) const
{
    if (layout_.flat)
        return flatCentringPosition(planet.position(), world_.rotationX);
    return centringPosition(planet.position(), {world_.rotationX, world_.rotationY, world_.rotationZ});
}

void WorldCamera::reset()
{
    // The tween must stop first, or it would go on moving the world away from the values set
    // below.
    move_.stop();
    state_ = State::Rest;
    settledFrames_ = 0;
    followed_ = nullptr;
    world_.setPosition(layout_.defaultPosition);
    world_.rotationX = layout_.defaultRotation.x;
    world_.rotationY = layout_.defaultRotation.y;
    world_.rotationZ = layout_.defaultRotation.z;
}

void WorldCamera::centreOn(const WorldPlanet& planet)
{
    // A lone body has no orbit on which to be followed.
    followed_ = layout_.bodies.size() > 1 ? &planet : nullptr;
    state_ = State::Moving;
    move_.start(motionTo(getCameraPosition(planet), kCentringSeconds));
}

void WorldCamera::returnToDefault(std::function<void()> onArrival)
{
    followed_ = nullptr;
    state_ = State::Moving;
    auto motion = motionTo(layout_.defaultPosition, kReturnSeconds);
    motion.to(Property::RotationX, layout_.defaultRotation.x)
        .to(Property::RotationY, layout_.defaultRotation.y)
        .to(Property::RotationZ, layout_.defaultRotation.z);
    move_.start(std::move(motion), [this, onArrival = std::move(onArrival)] {
        // Exactly, because the breadcrumbs compare the two.
        world_.setPosition(layout_.defaultPosition);
        onArrival();
    });
}

void WorldCamera::diveInto(const WorldPlanet& planet)
{
    state_ = State::Diving;
    move_.start(motionTo(getCameraPosition(planet) + kDive, kDiveSeconds));
}

void WorldCamera::resetDive()
{
    if (state_ != State::Diving)
        return;
    // Finishing the tween first makes the subtraction exact even in mid-dive: with a centring z of
    // 200 the dive ends at -800, and this returns to 200. A planet followed before the dive is
    // followed again.
    move_.jumpToEnd();
    world_.setPosition(world_.position() - kDive);
    state_ = State::Rest;
}

void WorldCamera::drag(engine::Point step, double reach)
{
    // Otherwise play_loop() would pull the world back to the planet. With a reach of 300 the world
    // stays within 600 either way.
    followed_ = nullptr;
    world_.x = within(world_.x + step.x, kDragRange * reach);
    world_.y = within(world_.y + step.y, kDragRange * reach);
}

void WorldCamera::pinch(double factor, double reach)
{
    followed_ = nullptr;
    if (factor != 1)
        world_.z += factor > 1 ? -kPinchStep : kPinchStep;
    // A factor of 1 takes no step but is still held to the range.
    world_.z = within(world_.z, kPinchRange * reach);
}

bool WorldCamera::play_loop()
{
    // The count rises only once the tween is over, since && stops before it until then. With
    // settleFrames 3, the third such call reports the arrival, and only that one.
    const bool arrived = state_ == State::Moving && !isMoving() && ++settledFrames_ >= layout_.settleFrames;
    if (arrived) {
        state_ = State::Rest;
        settledFrames_ = 0;
    }
    if (isAtRest() && followed_)
        world_.setPosition(getCameraPosition(*followed_));
    return arrived;
}

engine::Motion WorldCamera::motionTo(engine::Vector3 position, double seconds) const
{
    return engine::Motion{world_, seconds}
        .to(Property::X, position.x)
        .to(Property::Y, position.y)
        .to(Property::Z, position.z);
}

}  // namespace velmora
