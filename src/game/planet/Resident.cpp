/*
 * Places the alien and its talk box for a planet, and answers taps with a sound, a jump and a
 * spoken line. Calling show sets planet_, which the loop and the tap handlers use unchecked, so it
 * has to come first. A single counter, auto_close_cnt_, decides both when the box closes and
 * whether a tap brings a new line.
 */
#include "game/planet/Resident.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"
#include "game/hud/OneShotClip.h"
#include "game/hud/Share.h"
#include "game/planet/Alien_Model.h"
#include "game/planet/FadingBox.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Point;
using engine::Property;

struct Stand {
    Point alien;
    Point talkyBox;
    std::string_view talkyFrame;
};
constexpr Stand kNormalStand{{62, 583}, {189, 530}, "normalFrame"};
constexpr Stand kSpecialStand{{37, 588}, {250, 593}, "specialFrame"};

Point sizeOf(const engine::DisplayObject& object)
{
    return {object.width(), object.height()};
}

std::string_view tapSoundOf(const PlanetData& planet)
{
    const int soundNo = planet.isSpecial() ? Pro::getSpCharTapSound(planet.getMyGroup())
                                           : Pro::getCharTapSoundNo(planet.getMyGroup(), planet.getPlanetNo());
    // Any number other than 1 gives the second sound.
    return soundNo == 1 ? SoundMaster::SE_CHAR_TAP_1 : SoundMaster::SE_CHAR_TAP_2;
}

}  // namespace

Resident::Resident(engine::Clip& alienContainer, engine::Clip& talkyBox)
    : alienContainer_(alienContainer), talkyBox_(talkyBox), alienMC_(alienContainer.add<Alien_Model>()),
      emotionMC_(alienContainer.add<OneShotClip>("Emotion"))
{
    emotionMC_.rest();
}

void Resident::listen()
{
    myClickManager().addEventListener(alienContainer_, [this] { _tapAlien(); });
    myClickManager().addEventListener(talkyBox_.child("tw_btn"), [this] { _tw_btn(); });
}

void Resident::show(const PlanetData& planet)
{
    // Only the address is kept, so the planet must live for as long as it is on show.
    planet_ = &planet;
    // Ended before the box is placed, since a tween still running would go on writing the old
    // planet's position.
    talkyBoxTw_.jumpToEnd();
    talkyBox_.visible = false;
    // A full count lets the first tap open the box at once.
    auto_close_cnt_ = kCloseFrame;

    const auto& stand = planet.isSpecial() ? kSpecialStand : kNormalStand;
    const Point shift{0, FadingBox::displayShift()};
    alienContainer_.setPosition(stand.alien + shift);
    talkyBox_.setPosition(stand.talkyBox + shift);
    talkyBox_.gotoAndStop(stand.talkyFrame);

    // The resting picture goes in first, because the emotion's place is worked out from the
    // alien's size.
    calmDown();
    emotionMC_.rest();
    emotionMC_.setPosition(-sizeOf(alienMC_) / 2.0);
    // A special planet's alien is seen only as walkers.
    alienContainer_.visible =
        !planet.isSpecial() && rankupStateOf(planet) == RankupState::None && isAlienAnnounced(planet);
}

void Resident::play_loop()
{
    if (alienMC_.isOnLastFrame())
        calmDown();
    talky_box_auto_close_loop();
}

void Resident::calmDown()
{
    alienMC_.gotoAndStop(1);
    alienMC_.setPicture(alienPicture(*planet_));
}

void Resident::_tapAlien()
{
    soundMaster().playSE(tapSoundOf(*planet_));
    alienMC_.setPicture(alienEmotionPicture(*planet_));
    alienMC_.gotoAndPlay(1);
    emotionMC_.fire();
    // With the box open at count 119 a tap leaves the line alone; at 120 it brings a new one.
    // Closing leaves the count at 240, so a closed box opens at the next tap.
    if (auto_close_cnt_ >= kCloseFrame / 2)
        openTalkyBox();
}

void Resident::openTalkyBox()
{
    constexpr double kSeconds = 0.3;
    constexpr double kFoldedScale = 0.1;
    talkyBox_reload();
    auto_close_cnt_ = 0;
    talkyBox_.visible = true;

    // An alien at (62, 583) that measures 100 by 80 gives the starting point (112, 543).
    const Point from = alienContainer_.position() + sizeOf(alienContainer_) * Point{0.5, -0.5};
    engine::Motion unfolding{talkyBox_, kSeconds, engine::Ease::OutBack};
    // The box's own position serves as the end point. That holds because the count stands still
    // during the tween, so no second unfolding can begin while the box is still on its way.
    unfolding.between(Property::X, from.x, talkyBox_.x).between(Property::Y, from.y, talkyBox_.y);
    talkyBoxTw_.start(unfolding.between(Property::Scale, kFoldedScale, 1).between(Property::Alpha, 0, 1));
}

void Resident::talkyBox_reload()
{
    // The upper bound is raised to kAlienLevel for a planet below it, so the range is never
    // reversed.
    const int row = MyUtil::xGetRandom(kAlienLevel, std::max(kAlienLevel, planet_->getMyLevel()));
    // Kept in a member so that sharing sends the very line on display.
    talky_string_ = planet_->getMyDataBase().getTalky(row);
    talkyBox_.child<engine::TextField>("talk_txt").setText(talky_string_);
}

void Resident::talky_box_auto_close_loop()
{
    // The count advances only for a visible box that has finished unfolding, so the time it
    // unfolds is not taken off its stay.
    if (talkyBox_.visible && !talkyBoxTw_.isPlaying() && ++auto_close_cnt_ >= kCloseFrame)
        talkyBox_.visible = false;
}

void Resident::_tw_btn() const
{
    clickAndShare(planet_->getMyDataBase().getAlienName() + ":" + talky_string_);
}

}  // namespace velmora
