/*
 * Flattens drawing calls into shared vertices, indices and batches that a renderer can play in
 * order. The add functions hand their indices to addIndices before they append vertices, because
 * vertexCount() is then the number of the first new vertex. addMasked changes the mask mode and
 * depth around its callbacks, and calls made meanwhile stamp them on their batches. A filtered
 * picture travels as a list of its own inside a Layer, shown by one quad.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Point, 4> corners(const Rect& r)
{
    return {{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}};
}

DrawList::Vertex vertex(Point local, Point uv, const ColorTransform& color, float alpha, const DrawState& state)
{
    const glm::vec2 position{state.matrix * local};
    const glm::vec2 texel{uv};
    const float coverage = std::clamp(alpha * state.alpha, 0.0F, 1.0F);
    return {position.x, position.y, texel.x, texel.y, state.color * color, coverage, state.additive ? 1.0F : 0.0F};
}

}  // namespace

void Mesh::addQuad(const Rect& area, const Rect& uv, Color color)
{
    // The indices go in while vertices.size() is still the number of the first new corner: with 4
    // vertices present they become 4, 5, 6, 4, 6, 7.
    for (const auto index : kQuadIndices)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    const auto positions = corners(area);
    const auto texels = corners(uv);
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices.push_back({positions[i], texels[i], color});
}

void DrawList::clear()
{
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Picture& picture, const Rect& area, const DrawState& state, const Rect& uv)
{
    if (visibleArea && !visibleArea->intersects(state.matrix.boundsOf(area)))
        return;

    addIndices(picture, mode_, maskDepth_, kQuadIndices, vertexCount());
    addCorners(area, uv, state);
}

void DrawList::addCorners(const Rect& area, const Rect& uv, const DrawState& state)
{
    // The four share their colour, coverage and blending.
    auto corner = vertex({}, {}, {}, 1, state);
    const auto positions = corners(area);
    const auto texels = corners(uv);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec2 position{state.matrix * positions[i]};
        const glm::vec2 texel{texels[i]};
        corner.x = position.x;
        corner.y = position.y;
        corner.u = texel.x;
        corner.v = texel.y;
        vertices_.push_back(corner);
    }
}

void DrawList::addMesh(const Mesh& mesh, const DrawState& state)
{
    addIndices(mesh.picture, mode_, maskDepth_, mesh.indices, vertexCount());
    for (const auto& v : mesh.vertices)
        vertices_.push_back(vertex(v.position, v.uv, ColorTransform::tint(v.color), v.color.a, state));
}

void DrawList::addList(const DrawList& list, const DrawState& state, const std::function<Point(Point)>& warp)
{
    // Recorded indices count from the list's own first vertex. No vertex is added until this loop
    // ends, so vertexCount() stays the right base for each batch.
    for (const auto& batch : list.batches_) {
        const auto indices = std::span{list.indices_}.subspan(batch.firstIndex, batch.indexCount);
        // Inside a mask's drawing, recorded paint becomes part of the mask's shape and the
        // recording's own mask batches are left out.
        if (mode_ == Mode::Paint)
            addIndices(batch.picture, batch.mode, maskDepth_ + batch.maskDepth, indices, vertexCount(), batch.layer);
        else if (batch.mode == Mode::Paint)
            addIndices(batch.picture, mode_, maskDepth_, indices, vertexCount(), batch.layer);
    }
    for (const auto& v : list.vertices_) {
        const Point position{v.x, v.y};
        auto& added =
            vertices_.emplace_back(vertex(warp ? warp(position) : position, {v.u, v.v}, v.color, v.alpha, state));
        added.additive = std::max(added.additive, v.additive);
    }
}

void DrawList::addMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent)
{
    // A mask inside a mask's own drawing does not narrow it.
    if (mode_ != Mode::Paint) {
        drawContent();
        return;
    }
    // From depth 0 this gives AddMask batches at depth 0, then content and RemoveMask batches at
    // depth 1. drawMask runs twice and must give the same shape both times, or some pixels would
    // keep a wrong count.
    mode_ = Mode::AddMask;
    drawMask();
    ++maskDepth_;
    mode_ = Mode::Paint;
    drawContent();
    mode_ = Mode::RemoveMask;
    drawMask();
    --maskDepth_;
    mode_ = Mode::Paint;
}

void DrawList::addFiltered(DrawList content, const std::vector<Filter>& filters, const DrawState& state)
{
    if (content.vertices_.empty())
        return;

    Bounds bounds;
    for (const auto& v : content.vertices_)
        bounds.add(content.visibleArea ? content.visibleArea->nearestTo({v.x, v.y}) : Point{v.x, v.y});
    // Each filter smears what the one before has spread, so the reaches add up. Two blurs of size
    // 4 and quality 3 reach 6 units each, which makes a picture 100 wide need an area 124 wide.
    double reach = 0;
    for (const auto& filter : filters)
        reach += filter.reach();
    const Rect drawn = bounds.rect();
    const Rect area{drawn.x - reach, drawn.y - reach, drawn.width + 2 * reach, drawn.height + 2 * reach};

    // The content is moved away here, so its bounds had to be taken before. A new Layer matches no
    // earlier batch, so this quad starts its own.
    addIndices(nullptr, mode_, maskDepth_, kQuadIndices, vertexCount(),
               std::make_shared<Layer>(Layer{std::move(content), area, filters}));
    addCorners(area, {0, 0, 1, 1}, state);
}

void DrawList::addIndices(const Picture& picture, Mode mode, int maskDepth, std::span<const std::uint32_t> indices,
                          std::uint32_t firstVertex, const std::shared_ptr<const Layer>& layer)
{
    if (indices.empty())
        return;

    // Only the last batch may grow: joining an earlier one would change the order of painting.
    const bool continues = !batches_.empty() && batches_.back().picture == picture && batches_.back().mode == mode &&
                           batches_.back().maskDepth == maskDepth && batches_.back().layer == layer;
    if (!continues)
        batches_.push_back({picture, mode, maskDepth, static_cast<std::uint32_t>(indices_.size()), 0, layer});
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
    for (const auto index : indices)
        indices_.push_back(firstVertex + index);
}

}  // namespace engine
