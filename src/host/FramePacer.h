#pragma once

#include <optional>

namespace host {

// Says when frames are due. Animations are counted in frames, so a late host catches up on them and skips only their
// drawing; what is later than the bound is dropped. Times are in milliseconds.
class FramePacer {
public:
    static constexpr int kMaxCatchUp = 12;

    // How many frames to step now. At frame rate 0 there are none, and none is owed afterwards.
    int takeDue(double now, int frameRate);
    // Until the next frame; none while the frame rate is 0.
    std::optional<double> wait(double now) const;

private:
    std::optional<double> due_;
};

}  // namespace host
