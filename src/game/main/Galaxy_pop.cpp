/*
 * Runs the greeting for a new galaxy in two stages. _start() fills in the texts and the picture
 * and plays the spiral, whose last frame opens the dialog; the OK button then closes it.
 */
#include "game/main/Galaxy_pop.h"

#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {

using engine::Bitmap;
using engine::TextField;

Galaxy_pop::Galaxy_pop()
    : Dialog("Galaxy_pop"), findingMC_(child<Clip>("findingMC")), ok_btn_(child("_dialog.ok_btn")),
      picture_(child<Clip>("_dialog._detail.planetMC").add<Bitmap>(nullptr, Bitmap::kCentre))
{
    useAd(ad_feed1(), "_dialog._feed", "_dialog._feedWaku",
          {{"_dialog._midashi", {0, -183}}, {"_dialog._detail", {0, -10}}});
    findingMC_.stop();
    // Set once here and kept for later starts, which only rewind the spiral.
    findingMC_.setFrameScript(findingMC_.totalFrames(), [this] { findingMC_end(); });
}

void Galaxy_pop::_start(int groupNo, std::function<void()> onClosed)
{
    // A call that is ignored also drops its onClosed, which will never run.
    if (isStarted())
        return;
    child<TextField>("_dialog._detail.galaxy_name_txt").setText(Pro::getCategolyName(groupNo));
    child<TextField>("_dialog._detail.talk_txt").setText("이 은하에서는 과연 어떤 행성이 발견될까요...");
    picture_.picture = bitmapDataMaster().getMiniSpPlanet(groupNo, 1);
    myClickManager().addEventListener(ok_btn_, [this] { _ok_btn(); });

    show(std::move(onClosed));
    fadeInBackdrop();
    findingMC_.gotoAndPlay(1);
    soundMaster().playSE(SoundMaster::SE_NEXT_GALAXY);
}

void Galaxy_pop::_ok_btn()
{
    // The button is registered while the spiral still plays, so early taps have to be turned away.
    if (!isOpen())
        return;
    // Removed before the closing starts, so the dialog cannot be closed twice.
    myClickManager().removeEventListener(ok_btn_);
    clickAndClose();
}

void Galaxy_pop::_remove()
{
    stop();
    findingMC_.stop();
    myClickManager().removeEventListener(ok_btn_);
    picture_.picture = nullptr;
}

}  // namespace velmora
