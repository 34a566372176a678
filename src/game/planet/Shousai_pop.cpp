/*
 * Shows a planet's record in a dialog that grows from the tapped object, with a button that steps
 * through the levels. Calling _view sets the planet and the highest level to show, then registers
 * the touches, fills the profile, shows level 1 and starts the opening motion. The alien is a
 * walker clip created for each viewing and dropped after the closing fade or by _remove. The
 * planet is held by pointer and must stay alive while the record is open.
 */
#include "game/planet/Shousai_pop.h"

#include "common/MyUtil.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "game/hud/Share.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

#include <cmath>

namespace velmora {
namespace {

using engine::Motion;
using engine::Property;
using engine::TextField;

constexpr double kSeconds = 0.25;
constexpr double kFoldedSize = 50;
constexpr double kShadeAlpha = 0.6;

// The table's own figure, without the galaxy's bonus.
std::string productText(const PlanetData& planet, int level)
{
    if (planet.isSpecial())
        return "×" + std::to_string(planet.bonusPercent(level)) + "％";
    // The figure is rounded down: a rate of 12.7 is shown as 12.
    return MyUtil::numberFormat(std::floor(planet.getMyDataBase().getCreatePerSec(level))) + "/초";
}

}  // namespace

Shousai_pop::Shousai_pop()
    : Clip("Shousai_pop"), dialog_(child<Clip>("_dialog")), shade_(child("_bg")),
      alienContainer_(dialog_.child<Clip>("aliens_detail.alienContainer")),
      planetBmp_(dialog_.child<Clip>("planetMC").add<engine::Bitmap>(nullptr, engine::Box::kCentre)),
      timeRp_(dialog_.child<TextField>("_timeMC.time_txt")),
      profileRp_(dialog_.child<TextField>("aliens_detail.prof_txt")), home_(dialog_.position())
{
    // The record stays out of sight until _view; home_ has already taken the dialog's resting
    // place, before any motion shifts it.
    visible = false;
}

void Shousai_pop::_view(const DisplayObject& target, const PlanetData& planet)
{
    planet_ = &planet;
    // Taken once per viewing, so a level gained while the record is open does not show up until
    // the next _view.
    limitLevel_ = planet.getMyLevel();
    visible = true;
    listen();
    showProfile();
    showLevel(1);
    growOutOf(target);
}

void Shousai_pop::listen()
{
    auto& touches = myClickManager();
    touches.addEventListener(dialog_.child("close_btn"), [this] { close(); });
    touches.addEventListener(dialog_.child("tw_btn"), [this] { share(); });
    touches.addEventListener(dialog_.child("step_btn"), [this] { stepLevel(); });
    touches.addEventListener(alienContainer_, [this] { tapAlien(); });
}

void Shousai_pop::growOutOf(const DisplayObject& target)
{
    // If the record is opened again during its closing fade, that fade must not finish: its
    // callback would hide the record and drop the new walker.
    closeTw_.stop();
    dialog_.setPosition(MyUtil::getGlobalPoint(target));
    // Setting width and height changes the scale, which is why the motion below ends at a scale of
    // 1 and needs no target size.
    dialog_.setWidth(kFoldedSize);
    dialog_.setHeight(kFoldedSize);

    Motion growing{dialog_, kSeconds};
    growing.to(Property::X, home_.x).to(Property::Y, home_.y).to(Property::ScaleX, 1).to(Property::ScaleY, 1);
    growing.between(Property::Alpha, 0, 1);
    openTw_.start(Motion::parallel({growing, Motion{shade_, kSeconds}.between(Property::Alpha, 0, kShadeAlpha)}));
}

void Shousai_pop::showProfile()
{
    const auto& table = planet_->getMyDataBase();
    dialog_.child<TextField>("planet_name_txt").setText(table.getName());
    dialog_.child<TextField>("detail_txt").setText(table.getZukanPlanetDetail());
    dialog_.child("_timeMC").visible = !planet_->isSpecial();

    dialog_.child("noDataMask").visible = !isAlienAnnounced(*planet_);
    dialog_.child("aliens_detail").visible = isAlienAnnounced(*planet_);
    dialog_.child<TextField>("aliens_detail.alien_name_txt").setText(table.getAlienName());
    profileRp_.replace({{"AA", table.getAlienAttribute()}, {"BB", table.getAlienLikes()}});

    // The previous walker goes first, so the container never holds two aliens.
    dropWalker();
    walker_ = engine::runtime().library().create(walkerSymbol(*planet_));
    // Stands still until tapAlien sets it walking.
    walker_->stop();
    alienContainer_.addChild(walker_);
}

void Shousai_pop::showLevel(int level)
{
    shownLevel_ = level;
    planetBmp_.picture = planetPicture(*planet_, level);
    dialog_.child<TextField>("step_btn.lv_txt").setText("Lv." + std::to_string(level));
    timeRp_.replaceTime(planet_->getDurationTime(level));

    auto& product_txt = dialog_.child<TextField>("product_txt");
    product_txt.setText(productText(*planet_, level));
    placeBefore(dialog_.child("starSymbol"), product_txt);
}

void Shousai_pop::stepLevel()
{
    playClick();
    // With a limit of 3 the button runs through 1, 2, 3 and back to 1. With a limit of 0 it stays
    // at 1.
    showLevel(shownLevel_ < limitLevel_ ? shownLevel_ + 1 : 1);
}

void Shousai_pop::tapAlien()
{
    // There is no walker before the first viewing or once the record has closed.
    if (!walker_)
        return;
    playClick();
    // A tap in the middle of a walk clicks but does not start the round again.
    if (!walker_->isPlaying())
        walker_->gotoAndPlay(1);
}

void Shousai_pop::play_loop()
{
    if (walker_ && walker_->isOnLastFrame())
        walker_->stop();
}

void Shousai_pop::share() const
{
    const auto& table = planet_->getMyDataBase();
    clickAndShare(table.getName() + "\n" + table.getZukanPlanetDetail());
}

void Shousai_pop::close()
{
    playClick();
    const auto fadeOut = [](DisplayObject& object) { return Motion{object, kSeconds}.to(Property::Alpha, 0); };
    // Hiding waits for the end of the fade, or the record would vanish at once; the walker stays
    // on until then as well.
    closeTw_.start(Motion::parallel({fadeOut(dialog_), fadeOut(shade_)}), [this] {
        visible = false;
        dropWalker();
    });
}

void Shousai_pop::dropWalker()
{
    // Both the container and walker_ refer to the clip, so both have to let go of it.
    alienContainer_.removeChildren();
    walker_.reset();
}

void Shousai_pop::_remove()
{
    // The handlers capture this object, so they must not stay registered after it leaves the
    // scene.
    myClickManager().removeEventListenerAll(*this);
    dropWalker();
    planetBmp_.picture = nullptr;
}

}  // namespace velmora
