#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Pictures never change once made, so any number of bitmaps, planes and draw lists share one freely.
namespace engine {

// Rows from the top; red, green, blue and alpha bytes, the colours premultiplied by alpha.
struct Pixels {
    static constexpr int kChannels = 4;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), rgba(offset(0, height)) {}

    std::uint8_t* at(int x, int y) { return &rgba[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[offset(x, y)]; }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Image {
    std::string name;  // empty unless it comes from the library
    double width = 0;  // in stage units, whatever the pixel density
    double height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Decodes anew at every call: the renderer calls it at the first draw, on any thread, and keeps the texture.
    std::function<Pixels()> pixels;
    // Drawn with texture coordinates beyond 0 to 1, which repeat its edge; it cannot lie in an atlas.
    bool standalone = false;
};

using Picture = std::shared_ptr<const Image>;

// A picture of `density` pixels a stage unit.
Picture makePicture(Pixels pixels, double density = 1, bool standalone = false);

}  // namespace engine
