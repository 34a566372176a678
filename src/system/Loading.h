#pragma once

#include "engine/Clip.h"

namespace velmora {

// The curtain of every scene change. It closes, is held while the scenes are swapped behind it, then opens and takes
// itself off the display. From closing to opening it takes every touch.
class Loading : public engine::Clip {
public:
    Loading();

    // Starts over if it is already under way.
    void close();
    bool isClosing() const { return currentFrame() < kSwapFrame; }
    bool hasJustClosed() const { return currentFrame() == kSwapFrame; }
    void hold() { gotoAndStop(kHoldFrame); }
    void open();

private:
    static constexpr int kParkedFrame = 1;
    static constexpr int kFirstFrame = 2;
    static constexpr int kSwapFrame = 10;
    static constexpr int kHoldFrame = 11;
    static constexpr int kLastFrame = 18;
};

}  // namespace velmora
