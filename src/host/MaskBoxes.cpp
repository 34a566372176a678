/*
 * Turns the masks of a draw list into scissor boxes where it can and leaves the rest to the
 * stencil. One walk over the batches keeps a stack of the masks open at that point, each with its
 * kind and with a box already cut down by those around it. Every batch gets its treatment from
 * that stack, appended in list order, so that the batch's index finds it. Where the nesting proves
 * irregular, the partial plan is dropped and the stencil keeps all masks.
 */
#include "host/MaskBoxes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace host {

using engine::DrawList;
using Mode = DrawList::Mode;

namespace {

// The stencil shader leaves out what is drawn at less than half alpha.
constexpr float kLeastMaskAlpha = 0.5F;
// Stage units: far below a pixel, far above the error of a matrix.
constexpr float kTolerance = 1e-3F;

bool isInside(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    const auto side = [&](glm::vec2 from, glm::vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b);
    const float bc = side(b, c);
    const float ca = side(c, a);
    // Either winding is accepted, and a point on an edge counts as inside.
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// The pixels whose centres the rasteriser counts as inside. An edge through a centre takes it on the left of a box
// and at its foot, as the stencil does: rows run upwards in the target.
std::pair<int, int> columnsWithin(double from, double to, int count)
{
    // An edge at 10.5 gives ceil(10.0) = 10: column 10 is in if that is the left edge and out if
    // it is the right one. An edge at 10.6 gives 11.
    const auto first = [&](double edge) { return std::clamp(static_cast<int>(std::ceil(edge - 0.5)), 0, count); };
    return {first(from), first(to)};
}

std::pair<int, int> rowsWithin(double from, double to, int count)
{
    // Here an edge at 10.5 gives 11: row 10 is out if that is the top edge and in if it is the
    // bottom one.
    const auto first = [&](double edge) { return std::clamp(static_cast<int>(std::floor(edge - 0.5)) + 1, 0, count); };
    return {first(from), first(to)};
}

}  // namespace

MaskBoxes::Box MaskBoxes::Box::operator&(const Box& other) const
{
    // Boxes that do not meet give ends that lie before their starts. isEmpty covers that, and
    // further cuts keep it so.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void MaskBoxes::plan(const DrawList& list, const engine::Rect& area, glm::ivec2 pixels)
{
    if (tryToPlan(list, area, pixels))
        return;
    treatments_.clear();
    for (const auto& batch : list.batches())
        treatments_.push_back({true, batch.maskDepth, {0, 0, pixels.x, pixels.y}});
}

bool MaskBoxes::tryToPlan(const DrawList& list, const engine::Rect& area, glm::ivec2 pixels)
{
    const Box whole{0, 0, pixels.x, pixels.y};
    const auto boxAround = [&](std::size_t masks) { return masks == 0 ? whole : open_[masks - 1].box; };
    // Masks are closed lazily: the batches that remove one come before whatever follows it.
    const auto closeDeeperThan = [&](int depth) {
        while (std::ssize(open_) > depth && open_.back().isRemoving)
            open_.pop_back();
    };
    treatments_.clear();
    open_.clear();
    const auto& batches = list.batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const auto& batch = batches[index];
        const int depth = batch.maskDepth;
        closeDeeperThan(batch.mode == Mode::AddMask ? depth + 1 : depth);
        if (batch.mode == Mode::Paint) {
            if (std::ssize(open_) != depth)
                return false;
            // Take a stencil mask inside a box: what is painted at depth 2 gets stencil depth 1,
            // for the box never raised the stencil, and it is confined to the box that the inner
            // mask took over.
            treatments_.push_back({true, stencilDepth(), boxAround(open_.size())});
        } else if (batch.mode == Mode::RemoveMask) {
            if (std::ssize(open_) != depth || depth == 0)
                return false;
            auto& mask = open_.back();
            // Marked, not popped: a further batch that removes the same mask must still find it on
            // the stack.
            mask.isRemoving = true;
            // The mask itself still counts in stencilDepth, as the pixels to be lowered hold its
            // number. The box is the one around it, as when it was added.
            treatments_.push_back({!mask.isBox, stencilDepth(), boxAround(open_.size() - 1)});
        } else if (std::ssize(open_) == depth + 1 && !open_.back().isRemoving) {
            // One more piece of a mask in the stencil.
            const bool continues = !open_.back().isBox && index > 0 && batches[index - 1].mode == Mode::AddMask &&
                                   batches[index - 1].maskDepth == depth;
            if (!continues)
                return false;
            // The mask is on the stack already, but all its pieces are drawn at the depth before
            // it: hence one less, and the box around it.
            treatments_.push_back({true, stencilDepth() - 1, boxAround(open_.size() - 1)});
        } else {
            closeDeeperThan(depth);
            if (std::ssize(open_) != depth)
                return false;
            // A mask made of several batches is the union of their shapes, which the box of the
            // first would not cover.
            const bool isWhole = index + 1 == batches.size() || batches[index + 1].mode != Mode::AddMask ||
                                 batches[index + 1].maskDepth != depth;
            const auto around = boxAround(open_.size());
            const auto box = isWhole ? boxOf(list, batch, area, pixels) : std::nullopt;
            treatments_.push_back({!box, stencilDepth(), around});
            // A mask in the stencil takes over the box around it, so that an outer box still
            // confines what lies deeper.
            open_.push_back({box.has_value(), false, box ? around & *box : around});
        }
    }
    return true;
}

std::optional<MaskBoxes::Box> MaskBoxes::boxOf(const DrawList& list, const DrawList::Batch& batch,
                                               const engine::Rect& area, glm::ivec2 pixels) const
{
    constexpr std::size_t kTriangle = 3;
    if (batch.picture || batch.layer || batch.indexCount < 2 * kTriangle || batch.indexCount % kTriangle != 0)
        return std::nullopt;
    const auto indices = std::span{list.indices()}.subspan(batch.firstIndex, batch.indexCount);
    const auto at = [&](std::uint32_t index) {
        const auto& vertex = list.vertices()[index];
        return glm::vec2{vertex.x, vertex.y};
    };
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const auto index : indices) {
        if (list.vertices()[index].alpha < kLeastMaskAlpha)
            return std::nullopt;
        low = glm::min(low, at(index));
        high = glm::max(high, at(index));
    }
    const auto isNear = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
    // This turns away rotated rectangles, whose corners are not those of the upright box around
    // them.
    const bool onCorners = std::ranges::all_of(indices, [&](std::uint32_t index) {
        const auto point = at(index);
        return (isNear(point.x, low.x) || isNear(point.x, high.x)) &&
               (isNear(point.y, low.y) || isNear(point.y, high.y));
    });
    if (!onCorners || high.x - low.x <= kTolerance || high.y - low.y <= kTolerance)
        return std::nullopt;
    // Triangles between corners cover the wedges between the diagonals whole or not at all.
    const glm::vec2 centre = (low + high) / 2.0F;
    const std::array wedges{glm::vec2{centre.x, low.y}, glm::vec2{high.x, centre.y}, glm::vec2{centre.x, high.y},
                            glm::vec2{low.x, centre.y}};
    for (const auto& edge : wedges) {
        // The middle of a wedge. For a box from (0, 0) to (12, 6) the first is ((6, 3) + 2 * (6,
        // 0)) / 3 = (6, 1). Two triangles over the same half leave the points of the other half
        // uncovered, and the mask stays in the stencil.
        const auto inWedge = (centre + edge * 2.0F) / 3.0F;
        bool covered = false;
        for (std::size_t first = 0; first < indices.size() && !covered; first += kTriangle)
            covered = isInside(inWedge, at(indices[first]), at(indices[first + 1]), at(indices[first + 2]));
        if (!covered)
            return std::nullopt;
    }
    const double perUnitX = pixels.x / area.width;
    const double perUnitY = pixels.y / area.height;
    const auto [left, right] = columnsWithin((low.x - area.x) * perUnitX, (high.x - area.x) * perUnitX, pixels.x);
    const auto [top, bottom] = rowsWithin((low.y - area.y) * perUnitY, (high.y - area.y) * perUnitY, pixels.y);
    return Box{left, top, right, bottom};
}

int MaskBoxes::stencilDepth() const
{
    return static_cast<int>(std::ranges::count(open_, false, &Open::isBox));
}

}  // namespace host
