#pragma once

#include "engine/Color.h"

#include <cmath>

namespace engine {

// An effect on an object's finished picture. Both kinds smear it as `quality` passes of a box `size` units wide would:
// a blur shows the smear instead of the picture, a glow shows it in one colour behind the picture.
struct Filter {
    enum class Kind { Blur, Glow };

    static Filter blur(double size, int quality) { return {Kind::Blur, size, quality, {}, 1}; }
    static Filter glow(Color color, double size, double strength) { return {Kind::Glow, size, 1, color, strength}; }

    // The standard deviation of the bell curve that those passes come to.
    double deviation() const { return size * std::sqrt(quality / 12.0); }
    // How far the smear spreads beyond the picture.
    double reach() const { return 3 * deviation(); }

    Kind kind;
    double size;
    int quality;
    Color color;
    double strength;  // multiplies a glow's coverage
};

}  // namespace engine
