/*
 * Fills and runs the level-up dialog. _start() stores the planet, writes the figures and then
 * takes one of two ways: an ordinary planet opens the dialog at once, while a special one plays
 * the intro and leaves it to play_loop() to open the dialog when the intro ends. The OK button
 * drops the listeners and closes.
 */
#include "game/hud/Rankup_pop.h"

#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "game/hud/Share.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Bitmap;
using engine::TextField;

// Adds an empty, centred bitmap to the planet's container. The constructor calls it twice, for the
// planet and for its ring, and the pictures come with each start.
Bitmap& addPicture(const engine::Clip& detail)
{
    return detail.child<engine::Clip>("planetContainer").add<Bitmap>(nullptr, Bitmap::kCentre);
}

}  // namespace

Rankup_pop::Rankup_pop()
    : Dialog("Rankup_pop"), spRankupMC_(child<Clip>("spRankupMC")), detailMC_(child<Clip>("_dialog.detailMC")),
      picture_(addPicture(detailMC_)), ring_(addPicture(detailMC_)),
      introName_(spRankupMC_.child<TextField>("_in.sp_notice_txt")),
      level_(detailMC_.child<TextField>("levelBox.lv_txt")), capacity_(detailMC_.child<TextField>("timeMC.time_txt")),
      speed_(detailMC_.child<TextField>("limitMC.product_txt"))
{
    useAd(ad_rectan_450(), "_dialog.rankup_rec_450", "_dialog._waku",
          {{"_dialog.detailMC", {0, -36}}, {"_dialog.midashiMC", {0, -205}}});
    spRankupMC_.stop();
}

void Rankup_pop::_start(PlanetData& planet, std::function<void()> notifyFunc)
{
    planet._reload();
    // Kept for the fill methods and for share(), so the planet must outlive the dialog's use of
    // it.
    planet_ = &planet;
    myClickManager().addEventListener(child("_dialog.ok_btn"), [this] { _ok_btn(); });
    myClickManager().addEventListener(detailMC_.child("tw_btn"), [this] { share(); });

    detailMC_.child<TextField>("name_txt").setText(planet.getMyName());
    // Set both ways on every start, because the dialog is reused and the previous planet may have
    // been of the other kind.
    detailMC_.child("timeMC").visible = !planet.isSpecial();
    level_.replace({{"RR", std::to_string(planet.getMyLevel())}});

    show(std::move(notifyFunc));
    // Comes before the branches, so that the dialog stays hidden behind the intro and the intro is
    // out of the way for an ordinary planet.
    showIntro(planet.isSpecial());
    if (planet.isSpecial()) {
        fillSpecialPlanet();
        spRankupMC_.gotoAndPlay(1);
        soundMaster().playSE(SoundMaster::SE_NEXT_GALAXY);
        fadeInBackdrop();
    } else {
        fillPlanet();
        playOpening();
    }
}

void Rankup_pop::fillPlanet()
{
    const int groupNo = planet_->getMyGroup();
    const int planetNo = planet_->getPlanetNo();
    const int level = planet_->getMyLevel();
    const int ringLevel = planet_->getRingLv();
    picture_.picture = bitmapDataMaster().getPlanet(groupNo, planetNo, level);
    // Ring level 0 sets no picture, which also clears the ring of the planet shown before. The
    // stacking order is likewise settled anew each time, since it depends on the planet.
    ring_.picture = ringLevel > 0 ? bitmapDataMaster().getRing(groupNo, planetNo, ringLevel) : nullptr;
    (Pro::isRingBehind({groupNo, planetNo}) ? picture_ : ring_).bringToFront();

    capacity_.replace({{"TTT", yieldText(*planet_, planet_->getProductLimit())}});
    speed_.replace({{"SS", yieldText(*planet_, planet_->getMyDataBase().getCreatePerSec(level))}});
}

void Rankup_pop::fillSpecialPlanet()
{
    picture_.picture = bitmapDataMaster().getSpPlanet(planet_->getMyGroup(), planet_->getMyLevel());
    ring_.picture = nullptr;
    // Uses the field that otherwise holds the production speed; a bonus of 150 reads "×150%".
    detailMC_.child<TextField>("limitMC.product_txt").setText("×" + std::to_string(planet_->bonusPercent()) + "%");
    spRankupMC_.child<Bitmap>("body").picture = picture_.picture;
    introName_.replace({{"AAAA", planet_->getMyName()}});
}

// Shows either the intro or the dialog, never both.
void Rankup_pop::showIntro(bool shown)
{
    spRankupMC_.visible = shown;
    child("_dialog").visible = !shown;
}

void Rankup_pop::play_loop()
{
    // Hiding the intro makes this condition false from the next frame on, so the dialog opens only
    // once.
    if (isStarted() && spRankupMC_.visible && spRankupMC_.isOnLastFrame()) {
        showIntro(false);
        playOpening();
    }
}

void Rankup_pop::opened()
{
    if (adManager().sinsaCheck())
        ad_rectan_450()._start_no_reload(child("_dialog.rankup_rec_450"));
}

void Rankup_pop::_ok_btn()
{
    // Ignores taps until the dialog is fully open, and again once it is closing.
    if (!isOpen())
        return;
    // Has to precede the closing, so that a second tap finds no listener; _start() registers both
    // buttons again.
    _remove();
    clickAndClose();
}

void Rankup_pop::share() const
{
    clickAndShare(planet_->getMyName() + "의 발전 레벨이 " + std::to_string(planet_->getMyLevel()) + "가 되었습니다.");
}

void Rankup_pop::_remove()
{
    myClickManager().removeEventListenerAll(*this);
}

}  // namespace velmora
