#pragma once

#include "engine/DrawList.h"
#include "host/Coverage.h"

#include <array>
#include <unordered_map>

namespace host {

// Cuts out of a frame what would leave no trace in it: the clear parts of large pictures, and whatever lies beneath
// solid ones. It walks the frame from front to back over a coarse grid of tiles. Cuts run between pixels, so they leave
// no seams. What a large picture holds under each tile is kept while it lies where it lay in the last few frames.
class Culler {
public:
    using Vertex = engine::DrawList::Vertex;
    using Batch = engine::DrawList::Batch;
    // A batch that this gives no coverage for may be anything anywhere.
    using CoverageOf = std::function<const Coverage*(const Batch&)>;

    // For a target of `pixels` that shows `area`, of which only the pixels `shown` are drawn on, if given. Over a
    // target that starts opaque black, as a screen does, a veil of one colour over the whole of it is folded into the
    // colours of what lies beneath, which costs nothing per pixel where the veil costs a blend of every one.
    void cull(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels, const CoverageOf& coverageOf,
              const std::optional<engine::Rect>& shown = std::nullopt, bool overOpaqueBlack = false);

    // The list's own vertices, and after them those of the cuts.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // How many of the indices each of the list's batches has left.
    const std::vector<std::uint32_t>& counts() const { return counts_; }
    // A rectangle of plain colour that hides the whole target and lies under all that is left, taken out of its batch:
    // the target is to be filled with its colour first. One of its corners. Under a folded veil with no such rectangle
    // beneath it, the black of the target as the veil leaves it.
    const std::optional<Vertex>& ground() const { return ground_; }

private:
    struct Quad;
    // Where a quad lies, on which grid, and what its picture holds: what it shows under each tile follows from that.
    struct Placing {
        // The bits of 13 numbers of where it lies, the grid's two sides in tiles and the coverage's id in two halves.
        static constexpr std::size_t kWords = 13 + 2 + 2;
        std::array<std::uint32_t, kWords> bits;
        bool operator==(const Placing&) const = default;
    };
    struct PlacingHash {
        std::size_t operator()(const Placing& placing) const;
    };
    // Of each tile of a quad's block, what has been learnt of it so far.
    struct Sights {
        std::vector<std::uint8_t> ofTiles;
        std::uint64_t lastCull = 0;
    };
    // Tiles from `from` up to, but without, `to`.
    struct Block {
        glm::ivec2 from;
        glm::ivec2 to;

        int tiles() const { return (to.x - from.x) * (to.y - from.y); }
    };

    // What the veils met so far leave of what lies beneath them, and the premultiplied colour that they lay over it.
    struct Veil {
        float keeps = 1;
        glm::vec3 adds{0};
    };

    void addBatch(std::span<const std::uint32_t> indices, const Coverage* coverage, bool canHide, bool isPlain,
                  bool mayVeil);
    void addWhole(std::span<const std::uint32_t> indices);
    struct Cutting;
    // Tells whether the quad has been dealt with; one that loses nothing is better drawn whole.
    bool addCut(const Quad& quad, const Coverage& coverage, bool canHide);
    bool isGround(const Quad& quad) const;
    bool coversAllShown(const Quad& quad) const;
    void fold(std::span<const std::uint32_t> indices);
    bool shows(Cutting& cutting, glm::ivec2 tile);
    bool addPieces(const Cutting& cutting);
    void addRun(int row, int from, int to);
    void addPiece(const Quad& quad, const Block& block);
    std::optional<Quad> largeQuadOf(std::span<const std::uint32_t> indices) const;
    glm::vec2 inTiles(const Vertex& vertex) const { return (glm::vec2{vertex.x, vertex.y} - origin_) * tilesPerUnit_; }
    Block blockAround(glm::vec2 from, glm::vec2 to) const;
    std::vector<std::uint8_t>& sightsOf(const Quad& quad, const Coverage& coverage, const Block& block);

    glm::vec2 origin_{};
    glm::vec2 tilesPerUnit_{};
    float pixel_ = 0;  // in tiles
    glm::ivec2 tiles_{};
    std::array<glm::vec2, 4> shownCorners_{};  // in tiles
    std::vector<std::uint8_t> hidden_;         // by tile, row by row
    std::vector<Block> blocks_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> counts_;
    std::optional<Vertex> ground_;
    std::optional<Veil> veil_;
    std::vector<std::uint8_t> folded_;  // by vertex
    std::unordered_map<Placing, Sights, PlacingHash> sights_;
    std::uint64_t culls_ = 0;
};

}  // namespace host
