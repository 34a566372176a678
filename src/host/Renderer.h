#pragma once

#include "engine/DrawList.h"
#include "engine/Ports.h"
#include "host/Culler.h"
#include "host/FilterPass.h"
#include "host/MaskBoxes.h"
#include "host/Screen.h"
#include "host/Textures.h"

#include <array>
#include <map>

namespace host {

// Draws draw lists with OpenGL ES 3, whose context must be current for every call. It is written for a software
// rasteriser too: each run of triangles gets the cheapest shader that paints it correctly.
class Renderer : public engine::Graphics {
public:
    Renderer();

    // Draws a frame, with black where the stage's margins end. A window's framebuffer is 0.
    void draw(const engine::DrawList& list, const Screen& screen, GLuint framebuffer = 0);
    // The same frame as pixels.
    engine::Pixels capture(const engine::DrawList& list, const Screen& screen);

    engine::Pixels render(const engine::DrawList& list, const engine::Rect& area, int width, int height) override;
    engine::Bytes encodePng(const engine::Pixels& pixels) override;

    // Of the last list drawn.
    int drawCalls() const { return static_cast<int>(calls_.size()); }
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    // Copy replaces what lies beneath; Tint multiplies; Transform also adds an offset. Flat reads no picture, and Mask
    // paints only the stencil; FlatMask is both.
    enum class Shading { Copy, Tint, Transform, Flat, Mask, FlatMask };
    struct Call {
        GLuint texture;
        Shading shading;
        engine::DrawList::Mode mode;
        bool blends;
        int maskDepth;
        MaskBoxes::Box box;
        engine::Rect bounds;  // of all its parts
        std::vector<std::uint32_t> indices = {};
        std::vector<engine::Rect> parts = {};  // the bounds of each run that it joins
    };

    using Layers = std::map<const engine::Layer*, gl::Canvas>;

    // These leave another framebuffer bound, so they come before `clear`.
    Layers paintLayers(const engine::DrawList& list);
    void paintLayer(const engine::Layer& layer, Layers& painted);
    static void clear(GLuint framebuffer, int width, int height, float alpha);
    void cullAndUpload(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels,
                       const std::optional<MaskBoxes::Box>& confined);
    // Nothing is drawn outside `confined`; without it, nothing outside the target. Only the screen is confined, and it
    // starts opaque black.
    void paint(const engine::DrawList& list, const engine::Rect& area, glm::ivec2 pixels, const Layers& layers,
               std::optional<MaskBoxes::Box> confined = std::nullopt);
    Textures::Placement placementOf(const engine::DrawList::Batch& batch, const Layers& layers) const;
    void addBatch(const engine::DrawList::Batch& batch, std::span<const std::uint32_t> indices,
                  const Textures::Placement& placement, const MaskBoxes::Treatment& treatment);
    void addCall(const Call& call, std::span<const std::uint32_t> indices);
    void run(const Call& call, std::size_t firstIndex, int targetHeight) const;

    std::array<gl::Program, 6> programs_;   // by Shading
    std::optional<FilterPass> filterPass_;  // compiled when first needed
    gl::VertexArray layout_;
    gl::Buffer vertexBuffer_;
    gl::Buffer indexBuffer_;
    Textures textures_;
    Culler culler_;
    MaskBoxes masks_;
    engine::Picture white_;
    std::vector<Textures::Use> uses_;
    std::vector<engine::DrawList::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Call> calls_;
};

}  // namespace host
