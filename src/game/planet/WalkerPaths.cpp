/*
 * Builds each path once, on the first call that needs it, and then answers by table lookup. The
 * public functions differ only in their table; pointAt brings the angle into range for all of
 * them.
 */
#include "game/planet/WalkerPaths.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

using engine::Point;

constexpr int kFullTurn = 360;
using Path = std::array<Point, kFullTurn>;

Path createRotationArray(double radius, Point centre = {0, 0})
{
    Path path;
    for (int angle = 0; angle < kFullTurn; ++angle)
        path[angle] = centre + radius * Point{std::cos(engine::radians(angle)), std::sin(engine::radians(angle))};
    return path;
}

// Round the upper twin, and round the lower.
std::array<Path, 2> createTwinsRotation()
{
    return {createRotationArray(102.525, {45.6, -44.1}), createRotationArray(88.375, {-56.6, 57.1})};
}

// A turn with one sign flipped, which squeezes the circle into an ellipse of half-axes 230 and 70.
Path createBlackHoleRotation()
{
    // At 45 degrees the circle's point lands near (163, -163), the far end of the long axis, up
    // and to the right as y grows downwards. At 135 degrees it lands near (-50, -50), the end of
    // the short one.
    const double cos = std::cos(engine::radians(-28));
    const double sin = std::sin(engine::radians(-28));
    Path path = createRotationArray(170);
    for (auto& point : path)
        point = {point.x * cos - point.y * sin, point.x * sin - point.y * cos};
    return path;
}

// Takes negative angles and more than one turn: -90 % 360 stays -90 in C++, and adding 360 gives
// index 270.
Point pointAt(const Path& path, int angle)
{
    return path[(angle % kFullTurn + kFullTurn) % kFullTurn];
}

}  // namespace

Point getPositionByRotation(int angle)
{
    static const Path kCircle = createRotationArray(140);
    return pointAt(kCircle, angle);
}

Point getTwinsPositionByRotation(int angle, int twinsNo)
{
    static const auto kTwins = createTwinsRotation();
    return pointAt(twinsNo == 1 ? kTwins.front() : kTwins.back(), angle);
}

Point getBlackholePositionByRotation(int angle)
{
    static const Path kRing = createBlackHoleRotation();
    return pointAt(kRing, angle);
}

}  // namespace velmora
