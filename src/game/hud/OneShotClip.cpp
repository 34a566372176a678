/*
 * Replays a clip on demand and puts it out of sight at its last frame.
 */
#include "game/hud/OneShotClip.h"

namespace velmora {

OneShotClip::OneShotClip(std::string_view symbol) : Clip(symbol)
{
    setFrameScript(totalFrames(), [this] {
        // Resting comes first, so an override of finished() can fire the clip again without being
        // hidden.
        rest();
        finished();
    });
}

void OneShotClip::fire()
{
    visible = true;
    gotoAndPlay(1);
}

void OneShotClip::rest()
{
    visible = false;
    stop();
}

}  // namespace velmora
