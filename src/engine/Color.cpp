/*
 * Parses hex colours and builds the transforms that are chained down the display tree.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::parse(std::string_view text)
{
    const bool hasAlpha = text.size() == std::string_view{"#RRGGBBAA"}.size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view{"#RRGGBB"}.size()))
        return std::nullopt;

    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    // The low byte is the alpha: "#FF000080" gives FF0000 with 128 / 255.
    return hasAlpha ? rgb(hex >> 8, (hex & 0xFF) / 255.0) : rgb(hex);
}

ColorTransform ColorTransform::lightness(double amount)
{
    // An amount of 0.25 keeps 0.75 and adds 0.25; −0.25 keeps 0.75 and adds nothing.
    const auto kept = static_cast<float>(1 - std::abs(amount));
    const auto added = static_cast<float>(std::max(amount, 0.0));
    return {{kept, kept, kept}, {added, added, added}};
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const
{
    // From m × (inner.m × c + inner.o) + o: the inner offset is scaled too.
    const auto& m = multiplier;
    return {{m.r * inner.multiplier.r, m.g * inner.multiplier.g, m.b * inner.multiplier.b},
            {m.r * inner.offset.r + offset.r, m.g * inner.offset.g + offset.g, m.b * inner.offset.b + offset.b}};
}

}  // namespace engine
