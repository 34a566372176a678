/*
 * Runs the curtain through scripts on its own frames, which show, park or remove it, while `close`
 * and `open` only choose where to play from and whether touches are caught.
 */
#include "system/Loading.h"

namespace velmora {
namespace {

constexpr double kParkedX = -3000;
// Around its centre, well beyond any display.
constexpr engine::Rect kEverywhere{-2000, -2000, 4000, 4000};

}  // namespace

Loading::Loading() : Clip("Loading")
{
    // Lets the curtain catch touches even where its picture does not reach.
    hitArea = kEverywhere;
    setFrameScript(kParkedFrame, [this] {
        stop();
        visible = false;
        x = kParkedX;
    });
    setFrameScript(kFirstFrame, [this] {
        visible = true;
        setPosition(engine::kStageCentre);
    });
    setFrameScript(kLastFrame, [this] {
        stop();
        removeFromParent();
    });
}

void Loading::close()
{
    touchable = true;
    gotoAndPlay(kFirstFrame);
}

void Loading::open()
{
    touchable = false;
    // Plays on from the held frame, so the closing part is not repeated.
    gotoAndPlay(kHoldFrame);
}

}  // namespace velmora
