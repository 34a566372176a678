#pragma once

#include "game/hud/OneShotClip.h"

namespace velmora {

// The burst of light of a level-up. It tells its screen when the flash hides the planet, so that the picture changes
// unseen, and when it is over.
class UpgradeEffect : public OneShotClip {
public:
    UpgradeEffect() : OneShotClip("UpgradeEffect")
    {
        constexpr int kFlashFrame = 29;
        setFrameScript(kFlashFrame, [this] { onFlash(); });
        rest();
    }

    std::function<void()> onFlash = [] {};
    std::function<void()> onFinished = [] {};

private:
    void finished() override { onFinished(); }
};

}  // namespace velmora
