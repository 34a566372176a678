/*
 * Paints draw lists with OpenGL, on the screen or into canvases that are read back. For each list
 * the layers are painted first, into canvases of their own; then the batches are culled, given
 * their textures and mask treatments, gathered into as few calls as their overlaps allow, uploaded
 * together and run. Layers use the same member buffers and bind other framebuffers, so they must
 * be finished before the target is cleared and painted. Colours are premultiplied throughout.
 */
#include "host/Renderer.h"

#include "host/Raster.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

using engine::DrawList;
using engine::Pixels;
using engine::Rect;
using Mode = DrawList::Mode;
using Vertex = DrawList::Vertex;

namespace {

// Stage rows run downwards and OpenGL's upwards, hence the turned y. The additive share lowers
// only the alpha of the tint: at 1 the output has alpha 0, and the blending keeps all of the
// ground and adds the colour to it.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 area;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec3 multiplier;
layout(location = 2) in vec3 offset;
layout(location = 3) in vec2 alphaAndAdditive;
out vec2 uv;
out vec4 tint;
out vec4 lift;
void main() {
    vec2 unit = (positionAndUv.xy - area.xy) / area.zw;
    gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
    float alpha = clamp(alphaAndAdditive.x, 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = vec4(multiplier, 1.0 - alphaAndAdditive.y) * alpha;
    lift = vec4(offset, 1.0) * alpha;
})";

// One mipmap level is read, not two; the bias picks the one that is never magnified, which keeps pictures sharp.
constexpr const char* kFragmentShaderHead = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
in vec4 lift;
out vec4 color;
void main() {
    vec4 t = texture(picture, uv, -0.4);
)";

gl::Program programEndingIn(const char* statements)
{
    return {kVertexShader, std::string{kFragmentShaderHead} + statements + "}"};
}

void describeAttribute(GLuint location, int floats, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T>
void fill(GLenum target, const std::vector<T>& content)
{
    glBufferData(target, static_cast<GLsizeiptr>(content.size() * sizeof(T)), content.data(), GL_STREAM_DRAW);
}

void enable(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

bool isUnchanged(const Vertex& vertex)
{
    // Alpha above 1 counts as 1, because the vertex shader clamps it.
    return vertex.alpha >= 1 && vertex.additive == 0 && vertex.color == engine::ColorTransform{};
}

bool onlyDarkens(const Vertex& vertex)
{
    // Under these conditions no channel can rise above the texel's alpha or fall below 0, so the
    // cheaper shader without a clamp gives the same result.
    const auto& [r, g, b] = vertex.color.multiplier;
    return vertex.color.offset == engine::ColorTransform{}.offset && std::min({r, g, b}) >= 0 &&
           std::max({r, g, b}) <= 1;
}

// Plain colour smaller than this is cheaper drawn from the atlas, together with its neighbours.
constexpr float kAreaWorthACall = 150 * 150;

float coveredArea(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    float area = 0;
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const auto& a = vertices[indices[0]];
        const auto& b = vertices[indices[1]];
        const auto& c = vertices[indices[2]];
        // Half the cross product of two sides, for either winding. Triangles that overlap count
        // twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// As a sampler judges it: of a picture stretched unevenly, the direction in which it is more compressed counts. The
// least and the most of the batch's triangles, which differ where a panel stretches some of its slices.
glm::dvec2 magnificationsOf(const DrawList& list, const DrawList::Batch& batch)
{
    const glm::vec2 size{batch.picture->pixelWidth, batch.picture->pixelHeight};
    float least = std::numeric_limits<float>::max();
    float most = 0;
    for (auto index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
        const auto& a = list.vertices()[list.indices()[index]];
        const auto& b = list.vertices()[list.indices()[index + 1]];
        const auto& c = list.vertices()[list.indices()[index + 2]];
        const glm::mat2 units{b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y};
        const glm::mat2 texels{glm::vec2{b.u - a.u, b.v - a.v} * size, glm::vec2{c.u - a.u, c.v - a.v} * size};
        // A collapsed triangle has no inverse and shows no pixel.
        if (glm::determinant(units) == 0)
            continue;
        // The columns tell how many texels one stage unit crosses, along x and along y. With 200
        // texels over 100 units the step is 2 and the magnification 0.5; at density 2 that makes 1
        // pixel per texel. The floor of 1 for the steps keeps an enlarged picture from counting as
        // more than its own size.
        const auto steps = texels * glm::inverse(units);
        const float magnification = 1 / std::max({glm::length(steps[0]), glm::length(steps[1]), 1.0F});
        least = std::min(least, magnification);
        most = std::max(most, magnification);
    }
    // If all triangles have collapsed, `least` is still its huge start value, and both results
    // become 0.
    return glm::dvec2{std::min(least, most), most} * list.density;
}

engine::Picture whitePicture()
{
    Pixels pixels{1, 1};
    std::ranges::fill(pixels.rgba, UINT8_MAX);
    return engine::makePicture(std::move(pixels));
}

Pixels readPixels(int width, int height)
{
    Pixels pixels{width, height};
    // Reads whichever framebuffer is bound at this point.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // OpenGL's rows run from the bottom.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.at(0, y), pixels.at(0, y + 1), pixels.at(0, height - 1 - y));
    return pixels;
}

// A box's rows run from the top, OpenGL's from the bottom.
void scissor(const MaskBoxes::Box& box, int targetHeight)
{
    // In a target 100 high, rows 10 to 30 of a box start at 70 from the bottom. A negative size is
    // an error in OpenGL, so paint drops the batches whose box is empty.
    glScissor(box.left, targetHeight - box.bottom, box.right - box.left, box.bottom - box.top);
}

MaskBoxes::Box shownPixels(const Screen& screen)
{
    const auto whole = screen.area();
    const auto shown = screen.shownArea();
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * screen.density())); };
    return {pixels(shown.x - whole.x), pixels(shown.y - whole.y), pixels(shown.right() - whole.x),
            pixels(shown.bottom() - whole.y)};
}

}  // namespace

// The order of the programs is that of Shading, whose value is the index in `run`. The two for
// masks discard what is too transparent, which keeps it out of the stencil too, and put out zeros
// elsewhere: blended, these leave the colours of the target as they are.
Renderer::Renderer()
    : programs_{programEndingIn("color = t;"),
                programEndingIn("color = t * tint;"),
                programEndingIn(
                    "color = vec4(clamp(t.rgb * tint.rgb + t.a * lift.rgb, 0.0, t.a * lift.a), t.a * tint.a);"),
                programEndingIn("color = vec4(clamp(tint.rgb + lift.rgb, 0.0, lift.a), tint.a);"),
                programEndingIn("if (t.a * lift.a < 0.5) discard; color = vec4(0.0);"),
                programEndingIn("if (lift.a < 0.5) discard; color = vec4(0.0);")},
      white_(whitePicture())
{
    // The layout records the index buffer, and each attribute records the vertex buffer bound when
    // it is described, so the bindings come first.
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    // Four floats from x on take in the position and the texture coordinates, which must lie side
    // by side in Vertex. The same holds for alpha and additive.
    describeAttribute(0, 4, offsetof(Vertex, x));
    describeAttribute(1, 3, offsetof(Vertex, color.multiplier));
    describeAttribute(2, 3, offsetof(Vertex, color.offset));
    describeAttribute(3, 2, offsetof(Vertex, alpha));
    glDisable(GL_DITHER);
}

void Renderer::draw(const DrawList& list, const Screen& screen, GLuint framebuffer)
{
    // This binds framebuffers of its own, so it has to come before the target is cleared.
    const auto layers = paintLayers(list);
    clear(framebuffer, screen.width(), screen.height(), 1);
    paint(list, screen.area(), {screen.width(), screen.height()}, layers, shownPixels(screen));
}

Pixels Renderer::capture(const DrawList& list, const Screen& screen)
{
    const gl::Canvas canvas{screen.width(), screen.height()};
    draw(list, screen, canvas.name());
    return readPixels(screen.width(), screen.height());
}

Pixels Renderer::render(const DrawList& list, const Rect& area, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const gl::Canvas canvas{width, height};
    const auto layers = paintLayers(list);
    // The ground is transparent here, where draw has opaque black.
    clear(canvas.name(), width, height, 0);
    paint(list, area, {width, height}, layers);
    return readPixels(width, height);
}

engine::Bytes Renderer::encodePng(const Pixels& pixels)
{
    // Without the qualifier this method would call itself.
    return host::encodePng(pixels);
}

Renderer::Layers Renderer::paintLayers(const DrawList& list)
{
    Layers painted;
    for (const auto& batch : list.batches()) {
        // A layer that several batches show is painted once. The map owns the canvases, so it must
        // live until the list that uses them is painted.
        if (batch.layer && !painted.contains(batch.layer.get()))
            paintLayer(*batch.layer, painted);
    }
    return painted;
}

void Renderer::paintLayer(const engine::Layer& layer, Layers& painted)
{
    const double density = layer.content.density;
    // Rounded up so that no edge is cut off: 10.2 units at density 2 need 21 pixels. An empty
    // layer still gets one pixel.
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::ceil(units * density))); };
    const int width = pixels(layer.area.width);
    const int height = pixels(layer.area.height);
    const auto& canvas = painted.try_emplace(&layer, width, height).first->second;
    const gl::Canvas scratch{width, height};

    // Layers within this one come first, for the same reason as in draw.
    const auto inner = paintLayers(layer.content);
    clear(canvas.name(), width, height, 0);
    paint(layer.content, layer.area, {width, height}, inner);
    if (!filterPass_)
        filterPass_.emplace();
    // The filters work on one canvas in turn, each on what the one before has left.
    for (const auto& filter : layer.filters)
        filterPass_->apply(filter, canvas, scratch, density);
}

void Renderer::clear(GLuint framebuffer, int width, int height, float alpha)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // A scissor box left on would confine the clear as well. The stencil starts at 0, the depth
    // outside all masks.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// All uploads come before the first triangle: changing a texture in mid-frame stalls the rasteriser.
void Renderer::cullAndUpload(const DrawList& list, const Rect& area, glm::ivec2 pixels,
                             const std::optional<MaskBoxes::Box>& confined)
{
    std::optional<Rect> shown;
    if (confined)
        shown = Rect{1.0 * confined->left, 1.0 * confined->top, 1.0 * (confined->right - confined->left),
                     1.0 * (confined->bottom - confined->top)};
    const auto coverageOf = [this](const DrawList::Batch& batch) {
        return batch.layer ? nullptr : textures_.coverage(batch.picture ? batch.picture : white_);
    };
    // The first culling shows which batches have no triangles left, so that textures_ learns which
    // pictures are hidden before it uploads.
    culler_.cull(list, area, pixels, coverageOf, shown, confined.has_value());
    uses_.assign(1, {white_});
    for (auto count = culler_.counts().begin(); const auto& batch : list.batches()) {
        // The counts run parallel to the batches, so the iterator moves on for those without a
        // picture too.
        const bool hidden = *count++ == 0;
        if (batch.picture) {
            const auto magnifications = magnificationsOf(list, batch);
            uses_.push_back({batch.picture, magnifications.y, magnifications.x, hidden});
        }
    }
    // The culling rests on the coverage that textures_ reports, so it is repeated when the new
    // frame calls for it.
    if (textures_.beginFrame(uses_, list.density))
        culler_.cull(list, area, pixels, coverageOf, shown, confined.has_value());
    uses_.clear();
}

void Renderer::paint(const DrawList& list, const Rect& area, glm::ivec2 pixels, const Layers& layers,
                     std::optional<MaskBoxes::Box> confined)
{
    cullAndUpload(list, area, pixels, confined);
    masks_.plan(list, area, pixels);
    // A copy, because addBatch writes atlas coordinates into it while the culler's vertices keep
    // the original ones. A vertex shared by several triangles is thus not converted twice.
    vertices_ = culler_.vertices();
    calls_.clear();
    std::span rest{culler_.indices()};
    for (auto count = culler_.counts().begin(); const auto& batch : list.batches()) {
        auto treatment = masks_[static_cast<std::size_t>(count - culler_.counts().begin())];
        if (confined)
            treatment.box = treatment.box & *confined;
        if (*count > 0 && treatment.isDrawn && !treatment.box.isEmpty() &&
            (!batch.picture || textures_.coverage(batch.picture)))
            addBatch(batch, rest.first(*count), placementOf(batch, layers), treatment);
        // The culler's indices lie batch after batch, so a batch that is not drawn must be stepped
        // over as well.
        rest = rest.subspan(*count++);
    }

    // The order of the calls here must be that of the loop that runs them, which finds each call's
    // indices by adding up the sizes before it.
    indices_.clear();
    for (const auto& call : calls_)
        indices_.insert(indices_.end(), call.indices.begin(), call.indices.end());
    fill(GL_ARRAY_BUFFER, vertices_);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (const auto& program : programs_) {
        glUseProgram(program.name());
        glUniform4f(glGetUniformLocation(program.name(), "area"), static_cast<float>(area.x),
                    static_cast<float>(area.y), static_cast<float>(area.width), static_cast<float>(area.height));
    }
    // The blending for premultiplied colour: the source is added whole, and the ground keeps what
    // the source's alpha leaves.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    if (const auto& ground = culler_.ground()) {
        // The rasteriser fills a clear without reading or blending a pixel.
        const auto box = confined.value_or(MaskBoxes::Box{0, 0, pixels.x, pixels.y});
        const auto& [multiplier, offset] = ground->color;
        // White under this colour: a multiplier of 0.5 and an offset of 0.2 give 0.7.
        const auto channel = [](float a, float b) { return std::clamp(a + b, 0.0F, 1.0F); };
        scissor(box, pixels.y);
        glClearColor(channel(multiplier.r, offset.r), channel(multiplier.g, offset.g), channel(multiplier.b, offset.b),
                     1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t firstIndex = 0; const auto& call : calls_) {
        run(call, firstIndex, pixels.y);
        firstIndex += call.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
}

Textures::Placement Renderer::placementOf(const DrawList::Batch& batch, const Layers& layers) const
{
    // A canvas's rows run from the bottom.
    if (batch.layer)
        return {.texture = layers.at(batch.layer.get()).texture(), .area = {0, 1, 1, -1}};
    if (batch.picture)
        return textures_.placement(batch.picture);
    auto white = textures_.placement(white_);
    // With no width or height, all texture coordinates land on the centre of the white area, away
    // from its neighbours in the texture.
    white.area = {white.area.centre().x, white.area.centre().y, 0, 0};
    return white;
}

void Renderer::addBatch(const DrawList::Batch& batch, std::span<const std::uint32_t> indices,
                        const Textures::Placement& placement, const MaskBoxes::Treatment& treatment)
{
    const auto& [texture, area, opaque] = placement;
    // Starts with the cheapest shader that suits the texture, and the vertices can only raise it.
    // A single vertex at alpha 0.5 turns an opaque picture from Copy to Tint and switches blending
    // on for the whole batch.
    auto shading = opaque ? Shading::Copy : Shading::Tint;
    // Where every pixel that it paints comes out opaque, blending would leave it as it is.
    bool blends = !opaque || batch.mode != Mode::Paint;
    engine::Bounds bounds;
    for (const auto index : indices) {
        const auto& vertex = culler_.vertices()[index];
        vertices_[index].u = static_cast<float>(area.x + vertex.u * area.width);
        vertices_[index].v = static_cast<float>(area.y + vertex.v * area.height);
        bounds.add({vertex.x, vertex.y});
        if (!isUnchanged(vertex))
            shading = std::max(shading, onlyDarkens(vertex) ? Shading::Tint : Shading::Transform);
        blends = blends || vertex.alpha < 1 || vertex.additive != 0;
    }
    // Masks must blend, since their shaders put out zeros that would otherwise black out the
    // target.
    if (batch.mode != Mode::Paint)
        shading = batch.picture || batch.layer ? Shading::Mask : Shading::FlatMask;
    else if (!batch.picture && !batch.layer && coveredArea(vertices_, indices) > kAreaWorthACall)
        shading = Shading::Flat;
    addCall({texture, shading, batch.mode, blends, treatment.maskDepth, treatment.box, bounds.rect()}, indices);
}

// Triangles join the latest call of their kind, unless they would thereby slip under something that they overlap.
// Each run of an earlier call is weighed by itself, for the bounds of a whole call spread over much that it does not
// cover.
void Renderer::addCall(const Call& call, std::span<const std::uint32_t> indices)
{
    const auto state = [](const Call& of) {
        return std::tie(of.texture, of.shading, of.mode, of.blends, of.maskDepth, of.box);
    };
    // The search runs from the latest call back and stops at the first that is of the same kind or
    // in the way. Say A and B differ and the new triangles are of A's kind: clear of B they join A
    // and are drawn before B, but if they overlap B they start a new call after it.
    const auto found = std::find_if(calls_.rbegin(), calls_.rend(), [&](const Call& earlier) {
        return state(earlier) == state(call) ||
               (earlier.bounds.intersects(call.bounds) &&
                std::ranges::any_of(earlier.parts, [&](const Rect& part) { return part.intersects(call.bounds); }));
    });
    auto& joined = found != calls_.rend() && state(*found) == state(call) ? *found : calls_.emplace_back(call);
    engine::Bounds bounds;
    // The union of both rectangles, from their corners under the identity matrix.
    for (const auto& part : {joined.bounds, call.bounds})
        engine::Matrix{}.addCorners(part, bounds);
    joined.bounds = bounds.rect();
    joined.parts.push_back(call.bounds);
    joined.indices.insert(joined.indices.end(), indices.begin(), indices.end());
}

void Renderer::run(const Call& call, std::size_t firstIndex, int targetHeight) const
{
    scissor(call.box, targetHeight);
    glUseProgram(programs_[static_cast<std::size_t>(call.shading)].name());
    glBindTexture(GL_TEXTURE_2D, call.texture);
    enable(GL_BLEND, call.blends);
    enable(GL_STENCIL_TEST, call.mode != Mode::Paint || call.maskDepth > 0);
    // A pixel passes only if it lies in all masks up to this depth. Adding a mask at depth 1
    // raises its pixels from 1 to 2; where pieces of it overlap, the second finds 2 and changes
    // nothing, so that removing the mask needs to lower each pixel only once.
    glStencilFunc(GL_EQUAL, call.maskDepth, UINT8_MAX);
    glStencilOp(GL_KEEP, GL_KEEP, call.mode == Mode::Paint ? GL_KEEP : call.mode == Mode::AddMask ? GL_INCR : GL_DECR);
    // The last argument is an offset in bytes into the bound index buffer: index 600 starts at
    // 2400.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace host
