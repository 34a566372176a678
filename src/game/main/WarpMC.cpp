/*
 * Uses timeline labels as a small state machine: the frame before "stopFrame" jumps back to
 * "loopFrame", so the ending is reached only through warp_stop().
 */
#include "game/main/WarpMC.h"

#include "system/Services.h"

namespace velmora {

WarpMC::WarpMC() : Clip("WarpMC"), shuchuMC_(child<Clip>("shuchuMC"))
{
    touchable = false;
    setFrameScript(frameOf("stopFrame") - 1, [this] { gotoAndPlay("loopFrame"); });
    setFrameScript(totalFrames(), [this] {
        _remove();
        visible = false;
    });
    gotoAndStop(totalFrames());
}

void WarpMC::warp_start()
{
    if (isUnderWay())
        return;
    visible = true;
    // Playing here means that the ending is running, so it rejoins the loop; a resting clip starts
    // from frame 1.
    gotoAndPlay(isPlaying() ? frameOf("loopFrame") : 1);
    shuchuMC_.play();
    soundMaster().playSE(SoundMaster::SE_WARP);
}

void WarpMC::warp_stop()
{
    if (!isUnderWay())
        return;
    gotoAndPlay("stopFrame");
    soundMaster().stopSE(SoundMaster::SE_WARP);
}

void WarpMC::_remove()
{
    stop();
    shuchuMC_.stop();
}

}  // namespace velmora
