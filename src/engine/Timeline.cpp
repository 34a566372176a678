/*
 * Gives a track's value at a frame from the keys around it.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Track::valueAt(int frame) const
{
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // Linear keys of 0 at frame 1 and 100 at frame 11 give 50 at frame 6. The divisor is positive,
    // because the next key lies strictly after the frame.
    const double progress = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, ease(next->ease, progress));
}

}  // namespace engine
