#pragma once

#include "engine/Clip.h"

namespace velmora {

// The fanfare between the end of a search and the discovery dialog. It plays twice, unless it is stopped first.
class FinishEffect {
public:
    FinishEffect(engine::Clip& finishEffect, std::function<void()> onPlayedOut);

    void play();
    void stop();

private:
    void finishEffectArriveEndFrame();

    engine::Clip& clip_;
    std::function<void()> onPlayedOut_;
    int finishEffectCnt_ = 0;
};

}  // namespace velmora
