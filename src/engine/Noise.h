#pragma once

#include "engine/Picture.h"

namespace engine {

// Opaque Perlin noise around mid-grey, a different one in each of red, green and blue, that tiles without a seam.
// `base` is the size of the coarsest features in pixels; each further octave adds detail of half the size and strength.
Pixels perlinNoise(int width, int height, Point base, int octaves, std::uint64_t seed);

}  // namespace engine
