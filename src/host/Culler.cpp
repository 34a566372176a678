#include "host/Culler.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>
#include <utility>

namespace host {

namespace {

using Vertex = Culler::Vertex;

// Smaller tiles save a few more pixels, and cost more than that in triangles.
constexpr int kTilesOnLongSide = 40;
constexpr float kFewestTilesWorthCutting = 12;
// Sending a triangle takes as long as painting this many pixels of a picture, which the rasteriser's threads share.
constexpr float kPixelsATriangleCosts = 300;
// How far beyond a tile the smaller levels of a texture may read, in pixels.
constexpr float kFilterReach = 1.5F;
constexpr std::size_t kTriangle = 3;
constexpr std::size_t kQuad = 6;
constexpr float kTrianglesOfAQuad = 2;
constexpr glm::vec2 kHalf{0.5F};
// Sights of quads that have lain elsewhere for this many cuts are forgotten. A frame cuts once for the screen and once
// for each layer and picture that it paints.
constexpr std::uint64_t kCullsKept = 16;

// What is known of a tile under a quad. Whether its middle lies in the quad's reach, and the whole tile within the
// quad, comes first; what its picture holds there is read when it is first needed, for a tile that lies hidden needs
// nothing of it.
enum Sight : std::uint8_t {
    kPlaced = 1,
    kReached = 2,
    kWithin = 4,
    kRead = 8,
    kNotClear = 16,
    kSolid = 32,
};

glm::vec2 uvOf(const Vertex& vertex)
{
    return {vertex.u, vertex.v};
}

// Folded under a veil, a vertex's colour shows as it would beneath it if nothing clamps it on the way: neither the
// shaders, nor the target, which light added beyond white would fill before the veil dims it.
bool foldsExactly(const Vertex& vertex)
{
    const auto& [multiplier, offset] = vertex.color;
    const auto fits = [](float times, float plus) { return times >= 0 && plus >= 0 && times + plus <= 1; };
    return fits(multiplier.r, offset.r) && fits(multiplier.g, offset.g) && fits(multiplier.b, offset.b) &&
           vertex.additive == 0;
}

// Of the batches that paint, the first from the bottom with a vertex that does not fold exactly: a veil above it
// stays a veil.
std::size_t firstUnfoldable(const engine::DrawList& list)
{
    const auto& batches = list.batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const auto& batch = batches[index];
        if (batch.mode != engine::DrawList::Mode::Paint)
            continue;
        for (const auto vertex : std::span{list.indices()}.subspan(batch.firstIndex, batch.indexCount)) {
            if (!foldsExactly(list.vertices()[vertex]))
                return index;
        }
    }
    return batches.size();
}

float shownAlpha(const Vertex& vertex)
{
    return std::clamp(vertex.alpha, 0.0F, 1.0F);
}

// Premultiplied, as the shader for plain colour paints it.
glm::vec3 plainColorOf(const Vertex& vertex)
{
    const auto& [multiplier, offset] = vertex.color;
    const float alpha = shownAlpha(vertex);
    return glm::clamp(alpha * glm::vec3{multiplier.r + offset.r, multiplier.g + offset.g, multiplier.b + offset.b},
                      0.0F, alpha);
}

bool looksAlike(const Vertex& a, const Vertex& b)
{
    return a.alpha == b.alpha && a.additive == b.additive && a.color == b.color;
}

// Half the sides of the box around a box of those half sides, once the matrix has turned it.
glm::vec2 reachUnder(const glm::mat2& matrix, glm::vec2 reach)
{
    return glm::abs(matrix[0]) * reach.x + glm::abs(matrix[1]) * reach.y;
}

// A convex outline, with room for a quad that four lines have cut.
struct Polygon {
    // Keeps the side of the line on which `sign` × (coordinate − `limit`) is not negative.
    void cut(int axis, float limit, float sign)
    {
        const auto old = std::exchange(*this, {});
        for (std::size_t i = 0; i < old.size; ++i) {
            const auto from = old.corners[i];
            const auto to = old.corners[(i + 1) % old.size];
            const float depth = sign * (from[axis] - limit);
            const float nextDepth = sign * (to[axis] - limit);
            if (depth >= 0)
                add(from);
            if (depth * nextDepth < 0)
                add(glm::mix(from, to, depth / (depth - nextDepth)));
        }
    }
    void add(glm::vec2 corner)
    {
        if (size < corners.size())
            corners[size++] = corner;
    }

    std::array<glm::vec2, 8> corners{};
    std::size_t size = 0;
};

}  // namespace

// A parallelogram of one colour, as pictures and rectangles are drawn: the unit square, laid on tiles and on a texture.
struct Culler::Quad {
    Vertex first;
    glm::vec2 corner;
    glm::mat2 toTiles;
    glm::mat2 toUnit;
    glm::mat2 toUv;
};

void Culler::cull(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels,
                  const CoverageOf& coverageOf, const std::optional<engine::Rect>& shown, bool overOpaqueBlack)
{
    const int tileSide = std::max(std::max(pixels.x, pixels.y) / kTilesOnLongSide, 1);
    pixel_ = 1.0F / static_cast<float>(tileSide);
    origin_ = {area.x, area.y};
    tilesPerUnit_ = glm::vec2{pixels} * pixel_ / glm::vec2{area.width, area.height};
    tiles_ = (pixels + tileSide - 1) / tileSide;
    const auto drawn = shown.value_or(engine::Rect{0, 0, 1.0 * pixels.x, 1.0 * pixels.y});
    for (std::size_t corner = 0; corner < shownCorners_.size(); ++corner) {
        shownCorners_[corner] =
            glm::vec2{corner % 2 == 0 ? drawn.x : drawn.right(), corner < 2 ? drawn.y : drawn.bottom()} * pixel_;
    }
    ground_.reset();
    veil_.reset();
    hidden_.assign(static_cast<std::size_t>(tiles_.x) * tiles_.y, 0);
    ++culls_;
    std::erase_if(sights_, [this](const auto& placed) { return placed.second.lastCull + kCullsKept < culls_; });

    vertices_ = list.vertices();
    indices_.clear();
    counts_.clear();
    // A veil over a colour that would be clamped on its way, or over clear pixels, stays a veil.
    const auto unfoldable = overOpaqueBlack ? firstUnfoldable(list) : 0;
    folded_.assign(unfoldable > 0 ? vertices_.size() : 0, 0);
    for (auto batch = list.batches().rbegin(); batch != list.batches().rend(); ++batch) {
        const auto before = indices_.size();
        const auto indices = std::span{list.indices()}.subspan(batch->firstIndex, batch->indexCount);
        const bool paints = batch->mode == engine::DrawList::Mode::Paint;
        if (veil_ && paints)
            fold(indices);
        addBatch(indices, coverageOf(*batch), paints && batch->maskDepth == 0, !batch->picture && !batch->layer,
                 static_cast<std::size_t>(list.batches().rend() - batch) <= unfoldable);
        counts_.push_back(static_cast<std::uint32_t>(indices_.size() - before));
    }
    std::ranges::reverse(indices_);
    std::ranges::reverse(counts_);
    if (veil_ && !ground_)
        ground_ = Vertex{0, 0, 0, 0, {{0, 0, 0}, {veil_->adds.r, veil_->adds.g, veil_->adds.b}}, 1, 0};
}

// Beneath veils that keep k of it and add c, a pixel's colour p shows as k p + c. Each vertex beneath therefore takes
// k times its colour, and c as much as it covers, so that what lies under it, which takes the rest of c, takes that
// much less; the target's black takes c as the ground. The offset is painted as much as the vertex covers.
void Culler::fold(std::span<const std::uint32_t> indices)
{
    const auto& [keeps, adds] = *veil_;
    for (const auto index : indices) {
        if (std::exchange(folded_[index], 1) != 0)
            continue;
        auto& [multiplier, offset] = vertices_[index].color;
        const auto veiled = [&](float& times, float& plus, float add) {
            times *= keeps;
            plus = plus * keeps + add;
        };
        veiled(multiplier.r, offset.r, adds.r);
        veiled(multiplier.g, offset.g, adds.g);
        veiled(multiplier.b, offset.b, adds.b);
    }
}

void Culler::addBatch(std::span<const std::uint32_t> indices, const Coverage* coverage, bool canHide, bool isPlain,
                      bool mayVeil)
{
    while (indices.size() >= kTriangle) {
        const auto quad = coverage && indices.size() >= kQuad ? largeQuadOf(indices.last(kQuad)) : std::nullopt;
        const auto taken = quad ? kQuad : kTriangle;
        if (!quad) {
            addWhole(indices.last(taken));
        } else if (canHide && isPlain && !ground_ && isGround(*quad)) {
            ground_ = quad->first;
            std::ranges::fill(hidden_, 1);
        } else if (mayVeil && canHide && isPlain && !ground_ && coversAllShown(*quad)) {
            // The veil's colour has been folded under those above it already.
            const float alpha = shownAlpha(quad->first);
            auto& veil = veil_ ? *veil_ : veil_.emplace();
            veil.adds = plainColorOf(quad->first) + (1 - alpha) * veil.adds;
            veil.keeps *= 1 - alpha;
            fold(indices.first(indices.size() - taken));
        } else if (!addCut(*quad, *coverage, canHide))
            indices_.insert(indices_.end(), indices.rbegin(), indices.rbegin() + kQuad);
        indices = indices.first(indices.size() - taken);
    }
}

void Culler::addWhole(std::span<const std::uint32_t> indices)
{
    glm::vec2 from{std::numeric_limits<float>::max()};
    glm::vec2 to = -from;
    for (const auto index : indices) {
        from = glm::min(from, inTiles(vertices_[index]));
        to = glm::max(to, inTiles(vertices_[index]));
    }
    const auto block = blockAround(from, to);
    for (int y = block.from.y; y < block.to.y; ++y) {
        for (int x = block.from.x; x < block.to.x; ++x) {
            if (hidden_[y * tiles_.x + x] == 0) {
                indices_.insert(indices_.end(), indices.rbegin(), indices.rend());
                return;
            }
        }
    }
}

std::optional<Culler::Quad> Culler::largeQuadOf(std::span<const std::uint32_t> indices) const
{
    const auto one = indices.first(kTriangle);
    const auto other = indices.last(kTriangle);
    const glm::mat2 sides{inTiles(vertices_[one[1]]) - inTiles(vertices_[one[0]]),
                          inTiles(vertices_[one[2]]) - inTiles(vertices_[one[0]])};
    if (!(std::abs(glm::determinant(sides)) >= kFewestTilesWorthCutting))
        return std::nullopt;

    // The triangles share a diagonal, and each has a corner of its own.
    const auto isIn = [](auto triangle) {
        return [triangle](std::uint32_t index) { return std::ranges::count(triangle, index) > 0; };
    };
    if (std::ranges::count_if(one, isIn(other)) != 2 || std::ranges::count_if(other, isIn(one)) != 2)
        return std::nullopt;
    const auto own = std::ranges::find_if_not(one, isIn(other)) - one.begin();
    const auto& first = vertices_[one[own]];
    const auto& left = vertices_[one[(own + 1) % kTriangle]];
    const auto& right = vertices_[one[(own + 2) % kTriangle]];
    const auto& last = vertices_[*std::ranges::find_if_not(other, isIn(one))];

    constexpr float kTolerance = 1e-3F;
    const auto closes = [&](auto pointOf) {
        return glm::distance(pointOf(first) + pointOf(last), pointOf(left) + pointOf(right)) < kTolerance;
    };
    if (!closes([this](const Vertex& vertex) { return inTiles(vertex); }) || !closes(uvOf) ||
        !looksAlike(first, left) || !looksAlike(first, right) || !looksAlike(first, last))
        return std::nullopt;
    const auto corner = inTiles(first);
    const glm::mat2 toTiles{inTiles(left) - corner, inTiles(right) - corner};
    return Quad{first, corner, toTiles, glm::inverse(toTiles), {uvOf(left) - uvOf(first), uvOf(right) - uvOf(first)}};
}

// Opaque over every pixel that is drawn on.
bool Culler::isGround(const Quad& quad) const
{
    return quad.first.alpha >= 1 && quad.first.additive == 0 && coversAllShown(quad);
}

// A parallelogram holds a rectangle once it holds the rectangle's corners.
bool Culler::coversAllShown(const Quad& quad) const
{
    return std::ranges::all_of(shownCorners_, [&](glm::vec2 corner) {
        const auto unit = quad.toUnit * (corner - quad.corner);
        return glm::all(glm::greaterThanEqual(unit, glm::vec2{0})) && glm::all(glm::lessThanEqual(unit, glm::vec2{1}));
    });
}

// A quad being cut, with what it reaches beyond each tile's middle, and what it has shown so far.
struct Culler::Cutting {
    const Quad& quad;
    const Coverage& coverage;
    Block all;
    glm::vec2 unitReach;
    glm::vec2 uvReach;
    bool hides;
    std::vector<std::uint8_t>& sights;
    bool losesTiles = false;
};

bool Culler::addCut(const Quad& quad, const Coverage& coverage, bool canHide)
{
    const auto middle = quad.corner + quad.toTiles * kHalf;
    const auto all = blockAround(middle - reachUnder(quad.toTiles, kHalf), middle + reachUnder(quad.toTiles, kHalf));
    // Wholly beyond the target, as in a margin that the screen does not show, it leaves nothing to draw.
    if (all.tiles() == 0)
        return true;
    Cutting cutting{quad,
                    coverage,
                    all,
                    reachUnder(quad.toUnit, kHalf),
                    reachUnder(quad.toUv * quad.toUnit, kHalf + kFilterReach * pixel_),
                    canHide && quad.first.alpha >= 1 && quad.first.additive == 0,
                    sightsOf(quad, coverage, all)};

    blocks_.clear();
    for (int y = all.from.y; y < all.to.y; ++y) {
        for (int x = all.from.x, start = x; x <= all.to.x; ++x) {
            if (x < all.to.x && shows(cutting, {x, y}))
                continue;
            if (start < x)
                addRun(y, start, x);
            start = x + 1;
        }
    }
    return cutting.losesTiles && addPieces(cutting);
}

bool Culler::shows(Cutting& cutting, glm::ivec2 tile)
{
    const auto& quad = cutting.quad;
    const auto& all = cutting.all;
    auto& sight =
        cutting.sights[static_cast<std::size_t>((tile.y - all.from.y) * (all.to.x - all.from.x) + tile.x - all.from.x)];
    const auto unit = [&] { return quad.toUnit * (glm::vec2{tile} + kHalf - quad.corner); };
    if ((sight & kPlaced) == 0) {
        const auto offset = glm::abs(unit() - kHalf);
        sight = kPlaced;
        if (!glm::any(glm::greaterThan(offset - cutting.unitReach, kHalf)))
            sight |= kReached;
        if (glm::all(glm::lessThanEqual(offset + cutting.unitReach, kHalf)))
            sight |= kWithin;
    }
    if ((sight & kReached) == 0)
        return false;
    auto& hidden = hidden_[tile.y * tiles_.x + tile.x];
    if (hidden != 0) {
        cutting.losesTiles = true;
        return false;
    }
    if ((sight & kRead) == 0) {
        const auto uv = uvOf(quad.first) + quad.toUv * unit();
        const auto kind = cutting.coverage.within(uv - cutting.uvReach, uv + cutting.uvReach);
        sight |= kRead | (kind != Coverage::Kind::Clear ? kNotClear : 0) | (kind == Coverage::Kind::Solid ? kSolid : 0);
    }
    if (cutting.hides && (sight & kSolid) != 0 && (sight & kWithin) != 0)
        hidden = 1;
    const bool clear = (sight & kNotClear) == 0;
    cutting.losesTiles = cutting.losesTiles || clear;
    return !clear;
}

// A cut that saves a few pixels at the edge of a small picture, as a glow's clear corners, costs more than it saves:
// then the pieces are taken back.
bool Culler::addPieces(const Cutting& cutting)
{
    const auto vertexCount = vertices_.size();
    const auto indexCount = indices_.size();
    int keptTiles = 0;
    for (const auto& block : blocks_) {
        addPiece(cutting.quad, block);
        keptTiles += block.tiles();
    }
    const auto coveredTiles =
        std::min(std::abs(glm::determinant(cutting.quad.toTiles)), static_cast<float>(cutting.all.tiles()));
    const auto addedTriangles = static_cast<float>(indices_.size() - indexCount) / kTriangle - kTrianglesOfAQuad;
    if ((coveredTiles - static_cast<float>(keptTiles)) / (pixel_ * pixel_) >= addedTriangles * kPixelsATriangleCosts)
        return true;
    vertices_.resize(vertexCount);
    indices_.resize(indexCount);
    return false;
}

std::vector<std::uint8_t>& Culler::sightsOf(const Quad& quad, const Coverage& coverage, const Block& block)
{
    Placing placing{};
    auto bit = placing.bits.begin();
    const auto put = [&](float value) { *bit++ = std::bit_cast<std::uint32_t>(value); };
    for (const auto value :
         {quad.corner.x, quad.corner.y, quad.toTiles[0].x, quad.toTiles[0].y, quad.toTiles[1].x, quad.toTiles[1].y,
          quad.first.u, quad.first.v, quad.toUv[0].x, quad.toUv[0].y, quad.toUv[1].x, quad.toUv[1].y, pixel_})
        put(value);
    *bit++ = static_cast<std::uint32_t>(tiles_.x);
    *bit++ = static_cast<std::uint32_t>(tiles_.y);
    *bit++ = static_cast<std::uint32_t>(coverage.id());
    *bit = static_cast<std::uint32_t>(coverage.id() >> 32U);

    auto& sights = sights_[placing];
    sights.lastCull = culls_;
    const auto size = static_cast<std::size_t>(block.tiles());
    if (sights.ofTiles.size() != size)
        sights.ofTiles.assign(size, 0);
    return sights.ofTiles;
}

std::size_t Culler::PlacingHash::operator()(const Placing& placing) const
{
    return std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(placing.bits.data()), placing.bits.size() * sizeof(std::uint32_t)});
}

void Culler::addRun(int row, int from, int to)
{
    const auto above = std::ranges::find_if(
        blocks_, [&](const Block& block) { return block.to.y == row && block.from.x == from && block.to.x == to; });
    if (above != blocks_.end())
        ++above->to.y;
    else
        blocks_.push_back({{from, row}, {to, row + 1}});
}

void Culler::addPiece(const Quad& quad, const Block& block)
{
    Polygon piece;
    for (const glm::vec2 unit : {glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        piece.add(quad.corner + quad.toTiles * unit);
    for (const int axis : {0, 1}) {
        piece.cut(axis, static_cast<float>(block.from[axis]), 1);
        piece.cut(axis, static_cast<float>(block.to[axis]), -1);
    }

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i = 0; i < piece.size; ++i) {
        const auto position = origin_ + piece.corners[i] / tilesPerUnit_;
        const auto uv = uvOf(quad.first) + quad.toUv * (quad.toUnit * (piece.corners[i] - quad.corner));
        vertices_.push_back(
            {position.x, position.y, uv.x, uv.y, quad.first.color, quad.first.alpha, quad.first.additive});
        if (i >= 2)
            indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
}

Culler::Block Culler::blockAround(glm::vec2 from, glm::vec2 to) const
{
    // In this order of arguments a coordinate that is not a number ends at 0.
    const auto onGrid = [this](glm::vec2 point) {
        return glm::ivec2{glm::min(glm::max(glm::vec2{0}, point), glm::vec2{tiles_})};
    };
    return {onGrid(from), onGrid(to + 1.0F)};
}

}  // namespace host
