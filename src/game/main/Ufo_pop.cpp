/*
 * Runs a dialog whose present opens after a counted wait and hands its reward to the callback
 * given in _init(). The label of the present's frame is the state: it ends the wait, keeps the
 * reward from being given twice and lets the button close the dialog. _init() must therefore come
 * before the first present opens.
 */
#include "game/main/Ufo_pop.h"

#include "system/Services.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double kSmallestReward = 100;

}  // namespace

double Ufo_pop::rewardFor(double averageStorage)
{
    // Half the average, rounded down, but at least 100: 1001 gives 500, and 150 gives 100 rather
    // than 75.
    return std::max(kSmallestReward, std::floor(averageStorage / 2));
}

Ufo_pop::Ufo_pop()
    : Dialog("Ufo_pop"), presentBox_(child<Clip>("_dialog.presentBox")), ok_btn_(child<Clip>("_dialog.ok_btn"))
{
    useAd(ad_rectan_450(), "_dialog.ufo_rect450", "_dialog._waku",
          {{"_dialog.aliens", {-95.5, 48}}, {"_dialog.presentBox", {0, -125.75}}, {"_dialog._midashi", {0, -224.1}}});
}

void Ufo_pop::_init(Giver give)
{
    give_ = std::move(give);
    myClickManager().addEventListener(ok_btn_, [this] {
        if (isOpen() && isPresentOpen())
            clickAndClose();
    });
}

void Ufo_pop::_start(std::function<void()> onClosed)
{
    ad_reward_ = rewardFor(savedata().getMaxProduct());
    framesWaited_ = 0;
    presentBox_.gotoAndStop("closeFrame");
    ok_btn_.gotoAndStop("waitFrame");
    show(std::move(onClosed));
    playOpening();
}

void Ufo_pop::play_loop()
{
    // The count advances only while the dialog is open and the present closed, so the present
    // opens on the 24th such call.
    if (isOpen() && !isPresentOpen() && ++framesWaited_ >= WAIT_TIME)
        openPresent();
}

void Ufo_pop::openPresent()
{
    give_(presentBox_, ad_reward_);
    presentBox_.gotoAndStop("openFrame");
    presentBox_.child<Clip>("opening").gotoAndPlay(1);
    ok_btn_.gotoAndStop("readyFrame");
}

void Ufo_pop::_remove()
{
    myClickManager().removeEventListener(ok_btn_);
}

}  // namespace velmora
