/*
 * Compares the frames counted since `begin` with the number due, and starts a new window when they
 * arrive too late.
 */
#include "system/FrameRateGate.h"

#include <cmath>

namespace velmora {

void FrameRateGate::begin(Demand demand, int fps, double now)
{
    // 60 frames per second over 1 second with a share of 0.8 need 48 frames.
    framesNeeded_ = std::trunc(fps * demand.seconds) * demand.share;
    window_ = demand.seconds * 1000;
    frames_ = 0;
    begunAt_ = now;
}

bool FrameRateGate::passes(double now)
{
    if (frames_ < framesNeeded_)
        return false;
    // Lateness is judged only once enough frames have come.
    if (now - begunAt_ <= window_)
        return true;
    frames_ = 0;
    begunAt_ = now;
    return false;
}

}  // namespace velmora
