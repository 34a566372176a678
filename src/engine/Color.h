#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Colours, and the transforms that tint them on their way down the display tree. Channels run from 0 to 1.
namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1)
    {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), static_cast<float>(alpha)};
    }
    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);
    bool operator==(const Color&) const = default;
};

// A channel is drawn as channel × multiplier + offset. Alpha is not part of it: every object has its own.
struct ColorTransform {
    struct Channels {
        float r;
        float g;
        float b;
        bool operator==(const Channels&) const = default;
    };
    Channels multiplier{1, 1, 1};
    Channels offset{0, 0, 0};

    static ColorTransform tint(Color color) { return {{color.r, color.g, color.b}}; }
    // −1 is black, 0 changes nothing, 1 is white.
    static ColorTransform lightness(double amount);

    // The transform that applies `inner` first and this one after it.
    ColorTransform operator*(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace engine
