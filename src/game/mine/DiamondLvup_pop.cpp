/*
 * Puts an animation in front of the dialog's usual opening. _start() shows the dialog but leaves
 * out playOpening(); the script on the last frame of lvupMC_ runs lvupMC_end(), which hides that
 * clip and opens the box.
 */
#include "game/mine/DiamondLvup_pop.h"

#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {

DiamondLvup_pop::DiamondLvup_pop()
    : Dialog("DiamondLvup_pop"), lvupMC_(child<Clip>("lvupMC")),
      time_(child<engine::TextField>("_dialog._detail.time_txt"))
{
    useAd(ad_rectan_450(), "_dialog.diamond_rect450", "_dialog.rect_waku",
          {{"_dialog.midashiMC", {0, -219.85}},
           {"_dialog.digger", {-170.95, 85.4}},
           {"_dialog.talkBox", {-130.75, 96.8}},
           {"_dialog._detail", {0, -121.9}}});
    lvupMC_.stop();
    lvupMC_.setFrameScript(lvupMC_.totalFrames(), [this] { lvupMC_end(); });
}

void DiamondLvup_pop::_start(std::function<void()> closeFunc)
{
    show(std::move(closeFunc));
    // The time is looked up from the level in the save, so the new level must be stored before
    // _start() is called.
    time_.replaceTime(savedata().getDiamondEffective(savedata().getDiamondLv()));
    closeOnTap(child("_dialog.ok_btn"));
    lvupMC_.visible = true;
    lvupMC_.gotoAndPlay(1);
    soundMaster().playSE(SoundMaster::SE_NEXT_GALAXY);
    fadeInBackdrop();
}

void DiamondLvup_pop::lvupMC_end()
{
    lvupMC_.stop();
    lvupMC_.visible = false;
    playOpening();
}

void DiamondLvup_pop::closed()
{
    ad_stop();
    _remove();
    Dialog::closed();
}

void DiamondLvup_pop::_remove()
{
    myClickManager().removeEventListenerAll(*this);
}

}  // namespace velmora
