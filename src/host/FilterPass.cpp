/*
 * Splits a Gaussian blur into two one-dimensional smears, across from the canvas into the scratch
 * and down from the scratch back, so a pixel costs two short rows of reads instead of a square.
 * `apply` sets the uniforms that both smears share, and `smear` sets the two that differ.
 */
#include "host/FilterPass.h"

namespace host {
namespace {

// One triangle that covers the viewport.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// The sum is divided by the weights actually used, so cutting the curve off at `reach` does not
// darken the picture. Reads beyond the border repeat the edge pixel. A glow takes only the blurred
// alpha and gives it one colour.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform ivec2 direction;
uniform int reach;
uniform float deviation;
uniform bool glows;
uniform vec4 glowColor;
uniform float strength;
out vec4 color;
void main() {
    ivec2 last = textureSize(picture, 0) - 1;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -reach; i <= reach; ++i) {
        float weight = exp(-0.5 * float(i * i) / (deviation * deviation));
        sum += weight * texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + direction * i, ivec2(0), last), 0);
        total += weight;
    }
    color = glows ? glowColor * min(sum.a / total * strength, 1.0) : sum / total;
})";

}  // namespace

FilterPass::FilterPass() : program_(kVertexShader, kFragmentShader) {}

void FilterPass::apply(const engine::Filter& filter, const gl::Canvas& canvas, const gl::Canvas& scratch,
                       double density) const
{
    // A deviation of 0 would make the shader divide 0 by 0.
    if (filter.deviation() <= 0)
        return;
    const auto [r, g, b, a] = filter.color;
    glUseProgram(program_.name());
    glUniform1i(uniform("reach"), static_cast<int>(filter.reach() * density));
    glUniform1f(uniform("deviation"), static_cast<float>(filter.deviation() * density));
    // The colour is premultiplied: red 1 at alpha 0.5 is sent as 0.5.
    glUniform4f(uniform("glowColor"), r * a, g * a, b * a, a);
    glUniform1f(uniform("strength"), static_cast<float>(filter.strength));
    glDisable(GL_STENCIL_TEST);

    smear(canvas, scratch, 1, 0, false);
    // The first smear leaves the canvas as it was, so a glow still finds the picture there to go
    // beneath.
    smear(scratch, canvas, 0, 1, filter.kind == engine::Filter::Kind::Glow);
}

void FilterPass::smear(const gl::Canvas& from, const gl::Canvas& to, int stepX, int stepY, bool glows) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, to.name());
    glBindTexture(GL_TEXTURE_2D, from.texture());
    glUniform2i(uniform("direction"), stepX, stepY);
    glUniform1i(uniform("glows"), glows);
    // A glow goes beneath what is there.
    (glows ? glEnable : glDisable)(GL_BLEND);
    // The glow is weighted by what the canvas leaves uncovered: nothing under an opaque pixel,
    // three quarters under an alpha of 0.25.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace host
