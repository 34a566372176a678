#pragma once

#include "engine/Filter.h"
#include "host/Gl.h"

namespace host {

// Blurs a canvas, or puts a glow behind what it shows, in one pass across and one down.
class FilterPass {
public:
    FilterPass();

    // `scratch` has the canvas's size, and the viewport covers it. `density` is in pixels a unit.
    void apply(const engine::Filter& filter, const gl::Canvas& canvas, const gl::Canvas& scratch, double density) const;

private:
    void smear(const gl::Canvas& from, const gl::Canvas& to, int stepX, int stepY, bool glows) const;
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.name(), name); }

    gl::Program program_;
};

}  // namespace host
