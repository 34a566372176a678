/*
 * Keeps stored numbers of any size from overflowing an int, in conversions and in timer sums.
 */
#include "data/Rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

int toInt(double number)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int secondsLeft(double lengthSeconds, double stamp, double now)
{
    // Counts whole seconds: 1900 ms give 1.
    const double elapsed = std::trunc((now - stamp) / 1000);
    return std::max(0, toInt(std::trunc(lengthSeconds) - elapsed));
}

}  // namespace velmora
