/*
 * Steps the glow through its loop and its fade, then hides it and tells the owner, if one is set.
 */
#include "game/planet/AuraMC.h"

namespace velmora {

AuraMC::AuraMC(std::string_view symbol) : Clip(symbol), loopEnd_(labels().at(1).frame)
{
    setFrameScript(totalFrames(), [this] { stop(); });
}

void AuraMC::keepLooping()
{
    // Matches one exact frame, so it has to be checked on every frame while looping.
    if (currentFrame() == loopEnd_)
        gotoAndPlay("loopFrame");
}

void AuraMC::hideAndStop()
{
    visible = false;
    stop();
}

void AuraMC::play_loop()
{
    if (loopMode)
        keepLooping();
    if (!isOnLastFrame())
        return;
    hideAndStop();
    if (owner_)
        owner_->auraFinish(*this);
}

}  // namespace velmora
