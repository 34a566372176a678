/*
 * Scales the stage by whichever window side is tighter, then turns window corners back into stage
 * units to tell what the window covers.
 */
#include "host/Screen.h"

#include <glm/common.hpp>

#include <algorithm>

namespace host {

using engine::Point;
using engine::Rect;

// Sides are held to at least 1, so the density that toStage divides by stays above zero.
Screen::Screen(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      density_(std::min(1.0 * width_ / engine::kStageWidth, 1.0 * height_ / engine::kStageHeight)),
      origin_(glm::round(Point{width_, height_} / 2.0 - engine::kStageCentre * density_))
{
}

Rect Screen::area() const
{
    const auto corner = toStage({0, 0});
    return {corner.x, corner.y, width_ / density_, height_ / density_};
}

Rect Screen::shownArea() const
{
    constexpr auto& kMost = engine::kStageWithMargins;
    const auto from = glm::max(toStage({0, 0}), Point{kMost.x, kMost.y});
    const auto to = glm::min(toStage({width_, height_}), Point{kMost.right(), kMost.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace host
