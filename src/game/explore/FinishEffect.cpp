/*
 * Counts the clip's arrivals at its last frame, replaying it with a sound after the first and
 * calling onPlayedOut_ after the second.
 */
#include "game/explore/FinishEffect.h"

#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kPlays = 2;

}  // namespace

FinishEffect::FinishEffect(engine::Clip& finishEffect, std::function<void()> onPlayedOut)
    : clip_(finishEffect), onPlayedOut_(std::move(onPlayedOut))
{
    clip_.setFrameScript(clip_.totalFrames(), [this] { finishEffectArriveEndFrame(); });
    stop();
}

void FinishEffect::play()
{
    finishEffectCnt_ = 0;
    clip_.visible = true;
    clip_.gotoAndPlay(1);
}

void FinishEffect::stop()
{
    clip_.visible = false;
    clip_.stop();
}

void FinishEffect::finishEffectArriveEndFrame()
{
    if (++finishEffectCnt_ < kPlays) {
        soundMaster().playSE(SoundMaster::SE_GET_STAR);
        clip_.gotoAndPlay(1);
    } else {
        // The clip is still visible at this point; hiding it is left to a call of stop, which the
        // callback may make.
        onPlayedOut_();
    }
}

}  // namespace velmora
