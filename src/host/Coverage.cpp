/*
 * Divides a picture into cells, marks those that are not clear and those that are not solid, and
 * keeps running sums of the marks, so that four look-ups count them in any box.
 */
#include "host/Coverage.h"

#include <glm/common.hpp>

#include <algorithm>
#include <atomic>

namespace host {

namespace {

constexpr int kCellSide = 8;

std::atomic<std::uint64_t> coveragesMade{0};

// Whether the cell is not clear, and whether it is not solid.
glm::ivec2 flawsOf(const engine::Pixels& pixels, int left, int top)
{
    constexpr int kAlpha = 3;
    const int width = std::min(kCellSide, pixels.width - left);
    unsigned any = 0;
    unsigned all = UINT8_MAX;
    for (int y = top; y < std::min(top + kCellSide, pixels.height); ++y) {
        const auto* alpha = pixels.at(left, y) + kAlpha;
        for (int x = 0; x < width; ++x, alpha += engine::Pixels::kChannels) {
            any |= *alpha;
            all &= *alpha;
        }
    }
    return {any != 0, all != UINT8_MAX};
}

}  // namespace

// Rounding up keeps a partial last cell: 20 pixels make 3 cells. The extra row and column stay 0,
// so the sums need no special case at the edge.
Coverage::Coverage(const engine::Pixels& pixels)
    : id_(++coveragesMade), size_(pixels.width, pixels.height), cells_((glm::ivec2{size_} + kCellSide - 1) / kCellSide),
      sums_(static_cast<std::size_t>(cells_.x + 1) * (cells_.y + 1))
{
    for (int y = 0; y < cells_.y; ++y) {
        for (int x = 0; x < cells_.x; ++x)
            sum(x + 1, y + 1) =
                flawsOf(pixels, x * kCellSide, y * kCellSide) + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    }
    // Without flaws the table is dropped, and its absence marks the picture as solid.
    if (sums_.back().y == 0) {
        sums_ = {};
        id_ = 0;
    }
}

Coverage::Kind Coverage::within(glm::vec2 from, glm::vec2 to) const
{
    if (isSolid())
        return Kind::Solid;
    const auto cellAt = [this](glm::vec2 texel) {
        return glm::ivec2{glm::clamp(texel, glm::vec2{0}, size_ - 1.0F)} / kCellSide;
    };
    // With a width of 64, a box from 0.5 to 0.75 reaches from texel 31 to 49, hence cells 3 to 6.
    const auto first = cellAt(from * size_ - 1.0F);
    const auto end = cellAt(to * size_ + 1.0F) + 1;
    const auto flaws = sum(end.x, end.y) - sum(first.x, end.y) - sum(end.x, first.y) + sum(first.x, first.y);
    // Whole cells count, so Mixed may come from texels outside the box, but Clear and Solid hold
    // throughout it.
    if (flaws.x == 0)
        return Kind::Clear;
    return flaws.y == 0 ? Kind::Solid : Kind::Mixed;
}

}  // namespace host
