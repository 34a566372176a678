/*
 * Plays the talk once and waits on its last frame for a tap, which hides the clip and reports the
 * end. _remove() drops the callback without calling it.
 */
#include "game/opening/LetsMovie.h"

#include "system/Services.h"

namespace velmora {

LetsMovie::LetsMovie(std::function<void()> finishFunction)
    : Clip("LetsMovie"), talkyMC_(child<Clip>("talkyMC")), finishFunction_(std::move(finishFunction))
{
    stopAll();
    visible = false;
    touchChildren = false;
    // The button that it points at keeps to the bottom of a tall display.
    talkyMC_.y += Main::getInstance().verticalMargin();
}

void LetsMovie::_start()
{
    setPosition({0, 0});
    visible = true;
    talkyMC_.restartAll();
    myClickManager().addEventListener(*this, [this] { tapped(); });
    myClickManager().setDownMeido(*this, 0);
}

void LetsMovie::_remove()
{
    stopAll();
    myClickManager().removeEventListener(*this);
    finishFunction_ = nullptr;
}

void LetsMovie::tapped()
{
    // Taps during the talk are ignored, so it cannot be cut short.
    if (talkyMC_.isPlaying() || !talkyMC_.isOnLastFrame())
        return;
    playClick();
    stopAll();
    visible = false;
    myClickManager().removeEventListener(*this);
    // Must stay last, because the callback may free this clip.
    engine::callOnce(finishFunction_);
}

}  // namespace velmora
