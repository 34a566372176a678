#pragma once

#include "engine/Color.h"
#include "engine/Filter.h"
#include "engine/Picture.h"

#include <optional>
#include <span>

namespace engine {

// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    Matrix matrix;
    ColorTransform color;
    float alpha = 1;
    bool additive = false;
};

// Triangles in an object's own space.
struct Mesh {
    struct Vertex {
        Point position{};
        Point uv{};
        Color color;
    };
    Picture picture;  // none for plain colour
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void addQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color color = {});
};

struct Layer;

// A frame, flattened: textured triangles in stage units, in the order in which they are painted. It is all that a
// renderer needs, and a recorded one serves as the still texture of a 3D plane.
class DrawList {
public:
    // With t the premultiplied texel (opaque white without a picture), a fragment's colour is
    // clamp(t.rgb × multiplier + t.a × offset, 0, t.a) × alpha, and it covers t.a × alpha × (1 − additive).
    struct Vertex {
        float x, y, u, v;
        ColorTransform color;
        float alpha;
        float additive;
    };

    // A batch touches only the pixels that lie inside all `maskDepth` open masks. AddMask and RemoveMask paint nothing:
    // they raise and lower that count wherever their triangles cover at least half.
    enum class Mode { Paint, AddMask, RemoveMask };
    struct Batch {
        Picture picture;
        Mode mode = Mode::Paint;
        int maskDepth = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::shared_ptr<const Layer> layer = nullptr;  // shown in place of a picture
    };

    // Pixels a stage unit at the target: text is rasterised and edges are smoothed for it.
    double density = 1;
    // Quads wholly outside are dropped, so their pictures are not even decoded.
    std::optional<Rect> visibleArea;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    void clear();

    void addQuad(const Picture& picture, const Rect& area, const DrawState& state, const Rect& uv = {0, 0, 1, 1});
    void addMesh(const Mesh& mesh, const DrawState& state);
    // Replays a recorded list. `warp`, if given, moves each point before the state's matrix does.
    void addList(const DrawList& list, const DrawState& state, const std::function<Point(Point)>& warp = {});
    // What `drawContent` adds shows only where `drawMask` would have painted.
    void addMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent);
    // Shows `content` through the filters, as one quad. What lies beyond its `visibleArea` is left out.
    void addFiltered(DrawList content, const std::vector<Filter>& filters, const DrawState& state);
    // While it paints a mask, nothing that it is given shows.
    bool isMasking() const { return mode_ != Mode::Paint; }

private:
    void addIndices(const Picture& picture, Mode mode, int maskDepth, std::span<const std::uint32_t> indices,
                    std::uint32_t firstVertex, const std::shared_ptr<const Layer>& layer = nullptr);
    void addCorners(const Rect& area, const Rect& uv, const DrawState& state);
    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    Mode mode_ = Mode::Paint;
    int maskDepth_ = 0;
};

// A picture that the renderer makes: the part `area` of a list, on transparency, put through each filter in turn.
struct Layer {
    DrawList content;
    Rect area;
    std::vector<Filter> filters;
};

}  // namespace engine
