/*
 * Fills in a reward amount, lines it up with the header's star counter and plays a one-shot
 * animation there. The last frame doubles as the resting state: the constructor parks the clip on
 * it, and its script stops and hides the clip after each run.
 */
#include "game/main/GetStarMC.h"

#include "common/MyUtil.h"
#include "game/hud/Header.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr engine::Point kShadowOffset{0.5, 0.5};

}  // namespace

GetStarMC::GetStarMC() : Clip("GetStarMC")
{
    touchable = false;
    setFrameScript(totalFrames(), [this] {
        stop();
        visible = false;
    });
    gotoAndStop(totalFrames());
}

void GetStarMC::playAddStarMC(double stars, const Header& header)
{
    auto& amount = child<engine::TextField>("numMC.star_txt");
    auto& shadow = child<engine::TextField>("numMC.star_shadow_txt");
    auto& symbol = child("numMC._starSymbol");
    amount.setText("+" + MyUtil::numberFormat(stars));
    shadow.setText(amount.text());
    // Puts the text's right end at x = 0, so it grows leftwards: a width of 80 gives x = -80, and
    // a symbol 30 wide then lands at -95.
    amount.x = -amount.width();
    shadow.setPosition(amount.position() + kShadowOffset);
    symbol.x = amount.x - symbol.width() / 2;

    visible = true;
    gotoAndPlay(1);
    // Matches the clip's right end to the counter's: with a counter 120 wide and a clip 90 wide,
    // the offset is 30. The text must be set by now, because width() depends on it.
    setPosition(header.mystars().toStage() + engine::Point{header.star_txt().width() - width(), 0});
    // A long reward beside a short count would reach past the left edge.
    x -= std::min(0.0, boundsInParent().x);
}

}  // namespace velmora
