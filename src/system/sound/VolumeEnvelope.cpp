/*
 * Stores volumes in a map sorted by step and blends the two neighbours of a step asked for.
 */
#include "system/sound/VolumeEnvelope.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void VolumeEnvelope::set(int step, double volume)
{
    keys_[step] = std::max(volume, 0.0);
}

double VolumeEnvelope::at(int step) const
{
    const auto next = keys_.upper_bound(step);
    if (next == keys_.begin())
        return next->second;
    const auto [from, volume] = *std::prev(next);
    if (next == keys_.end())
        return volume;
    // Keys 0: 1.0 and 10: 0.5 give 0.8 at step 4.
    return std::lerp(volume, next->second, static_cast<double>(step - from) / (next->first - from));
}

}  // namespace velmora
