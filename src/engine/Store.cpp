/*
 * Reads of a stored value fall back instead of failing: a value that is no finite number gives
 * none, and a bad index gives one shared empty value.
 */
#include "engine/Store.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<double> StoreValue::number() const
{
    const auto* number = std::get_if<double>(&value_);
    return number && std::isfinite(*number) ? std::optional{*number} : std::nullopt;
}

const StoreValue& StoreValue::operator[](std::size_t index) const
{
    static const StoreValue nothing;
    const auto* entries = list();
    return entries && index < entries->size() ? (*entries)[index] : nothing;
}

std::int64_t Store::integer(std::string_view key) const
{
    constexpr double kLargestExact = 0x1p53;
    // Clamped first, as casting a double beyond the integer's range is undefined: 1e300 gives
    // 2^53.
    return static_cast<std::int64_t>(std::clamp(get(key).number().value_or(0), -kLargestExact, kLargestExact));
}

}  // namespace engine
