/*
 * Computes points on a planet's circle from its radius, direction and phase, and the world
 * position that brings a given point to the middle.
 */
#include "game/galaxy/Orbit.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double kPhasePerRadian = 100;
constexpr double kPhaseOfTurn = 2 * std::numbers::pi * kPhasePerRadian;

}  // namespace

Orbit Orbit::through(engine::Vector3 position)
{
    // Only the circle is taken from the point, while the phase starts at 0: (3, 4, 0) gives radius
    // 5, and position() is then (0, 0, 5).
    return {.radius = std::hypot(position.x, position.y, position.z), .phy = std::atan2(position.y, position.x)};
}

engine::Vector3 Orbit::pointAt(double radians) const
{
    const double fromAxis = radius * std::sin(radians);
    return {fromAxis * std::cos(phy), fromAxis * std::sin(phy), radius * std::cos(radians)};
}

engine::Vector3 Orbit::position() const
{
    return pointAt(myRad / kPhasePerRadian);
}

void Orbit::advance(double speed)
{
    // Wraps after a full turn, about 628.3, so the phase stays small.
    myRad = std::fmod(myRad + speed, kPhaseOfTurn);
}

engine::Vector3 centringPosition(engine::Vector3 point, engine::Vector3 rotation)
{
    engine::Vector3 position = -point;
    // The order matters, as each correction uses coordinates that earlier ones have changed.
    position.y -= position.z * std::tan(engine::radians(rotation.x));
    position.z -= position.x * std::tan(engine::radians(rotation.y));
    position.x -= position.y * std::tan(engine::radians(rotation.z));
    return position;
}

engine::Vector3 flatCentringPosition(engine::Vector3 point, double rotationX)
{
    return {-point.x, point.z * std::sin(engine::radians(rotationX)), -point.z};
}

}  // namespace velmora
