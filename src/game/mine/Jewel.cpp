/*
 * Moves a jewel along an arc with one tween, whose end starts the landing animation.
 */
#include "game/mine/Jewel.h"

#include <numeric>

namespace velmora {
namespace {

constexpr engine::Point kTakeOff{314, 576};
constexpr double kArcControlY = 476;
constexpr double kFlightSeconds = 0.6;
constexpr double kTakeOffRotation = 26;
// Whole turns, so the jewel ends upright: it spins from 26 to 1080 degrees.
constexpr double kLandingRotation = 3 * 360;

}  // namespace

Jewel::Jewel(int kind) : Clip("Jewel_" + std::to_string(kind)), myPattern(kind) {}

void Jewel::flyTo(engine::Point landing)
{
    using engine::Property;
    gotoAndStop("flyFrame");
    // For a landing at x 500 the middle x is 407; the middle y stays 476, 100 above the take-off.
    myTween_.start(engine::Motion{*this, kFlightSeconds}
                       .curve(Property::X, kTakeOff.x, std::midpoint(kTakeOff.x, landing.x), landing.x)
                       .curve(Property::Y, kTakeOff.y, kArcControlY, landing.y)
                       .between(Property::Rotation, kTakeOffRotation, kLandingRotation),
                   [this] { gotoAndPlay("landFrame"); });
}

}  // namespace velmora
