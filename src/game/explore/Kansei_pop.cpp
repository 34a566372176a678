/*
 * Fills the dialog with a planet's data, runs its timeline and acts at two points of it. _start
 * sets startFlg_, and from then on play_loop watches the frames: the first label starts the ad,
 * and the last frame leads to _stop, which calls the owner's callback. The callback set by _init
 * survives each closing and is dropped in _remove.
 */
#include "game/explore/Kansei_pop.h"

#include "engine/TextField.h"
#include "game/hud/Share.h"
#include "system/Services.h"

namespace velmora {

using engine::Bitmap;
using engine::TextField;

Kansei_pop::Kansei_pop()
    : Dialog("Kansei_pop"), detail_(child<Clip>("_dialog._detail")),
      planetBmp_(detail_.child<Clip>("planetContainer").add<Bitmap>(nullptr, Bitmap::kCentre))
{
    const auto raised = [this](std::string_view path, double toY) { return Place{path, {child(path).x, toY}}; };
    useAd(ad_rectan_450(), "_dialog.rect450", "_dialog._waku",
          {raised("_dialog._midashi", -197), raised("_dialog._detail", -100), raised("_dialog.charBox", 75)});
}

void Kansei_pop::addMyClickEvents()
{
    myClickManager().addEventListener(child("_dialog.ok_btn"), [this] { _ok_btn(); });
    myClickManager().addEventListener(detail_.child("tw_btn"), [this] { _tw_btn(); });
}

void Kansei_pop::_start(int groupNo, int planetNo)
{
    // _tw_btn reads this pointer again later, so _start has to run before the share button can be
    // used.
    ptData_ = &pro().getPlanetMasta(groupNo, planetNo);
    planetBmp_.picture = bitmapDataMaster().getMiniPlanet(ptData_->getMyGroup(), ptData_->getPlanetNo(), 1);
    detail_.child<TextField>("name_txt").setText(ptData_->getName());
    detail_.child<TextField>("prof_txt").setText(ptData_->getZukanPlanetDetail());
    soundMaster().playSE(SoundMaster::SE_FIND);
    startFlg_ = true;
    show();
    play();
    child<Clip>("confetti").gotoAndPlay(1);
}

void Kansei_pop::play_loop()
{
    if (!startFlg_)
        return;
    // The exchange stores the present frame and yields the one from the call before. Without this
    // test, a timeline resting on the label would start the ad again on every call.
    const bool hasMoved = std::exchange(lastFrame_, currentFrame()) != currentFrame();
    if (isOnLastFrame())
        _stop();
    else if (hasMoved && currentFrame() == labels().front().frame)
        ad_start();
}

void Kansei_pop::_stop()
{
    // Cleared before the callback runs, so play_loop does nothing more until the next _start.
    startFlg_ = false;
    gotoAndStop(totalFrames());
    if (notifyFunction_)
        notifyFunction_();
}

void Kansei_pop::_ok_btn()
{
    if (isOpen())
        clickAndClose();
}

void Kansei_pop::_tw_btn() const
{
    clickAndShare(ptData_->getName() + "을(를) 발견하였습니다.\n" + ptData_->getZukanPlanetDetail());
}

void Kansei_pop::_remove()
{
    myClickManager().removeEventListenerAll(*this);
    notifyFunction_ = {};
}

}  // namespace velmora
