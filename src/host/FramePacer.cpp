/*
 * Keeps the next frame's time in `due_` and moves it on by whole intervals, so that small delays
 * do not add up.
 */
#include "host/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace host {

int FramePacer::takeDue(double now, int frameRate)
{
    if (frameRate <= 0) {
        due_.reset();
        return 0;
    }
    const double due = due_.value_or(now);
    if (now < due)
        return 0;
    const double interval = 1000.0 / frameRate;
    // At 50 frames a second, due at 100 and asked at 145, this gives 3 frames, and the next is due
    // at 160.
    const double frames = std::floor((now - due) / interval) + 1;
    due_ = due + frames * interval;
    return static_cast<int>(std::min<double>(frames, kMaxCatchUp));
}

std::optional<double> FramePacer::wait(double now) const
{
    if (!due_)
        return std::nullopt;
    return std::max(*due_ - now, 0.0);
}

}  // namespace host
