/*
 * Runs the screen of a single planet: it turns taps and elapsed time into changes of the saved
 * game and shows the result through _load. Collecting and buying check the save, make the move,
 * save and refresh, while play_loop catches what falls due by itself. A level-up sets
 * isCelebrating_ and fires the effect; the flash refreshes the screen, the effect's end opens the
 * rank-up dialog, and closing that clears the flag and refreshes again. _start sets planetData_
 * before anything reads it, and stepTo replaces it. _taiki undoes what _start and _fukki switch
 * on.
 */
#include "game/planet/UpgradeScene.h"

#include "data/Moves.h"
#include "game/hud/Breadcrumbs.h"
#include "game/hud/Header.h"
#include "game/hud/Rankup_pop.h"
#include "game/hud/StarFlight.h"
#include "game/hud/Stardust.h"
#include "game/planet/Living_pop.h"
#include "game/planet/Shousai_pop.h"
#include "game/planet/UpgradeEffect.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kFlyingStars = 16;

}  // namespace

UpgradeScene::UpgradeScene()
    : IFScene("UpgradeScene"), header_(child<Header>("_header")), breadcrumbs_(child<Breadcrumbs>("_midashiMC")),
      stardust_(child<Stardust>("_stardust")), upgradeEffect_(child<UpgradeEffect>("upgradeEffect")),
      rankup_pop_(child<Rankup_pop>("rankup_pop")), living_pop_(child<Living_pop>("living_pop")),
      shousai_pop_(child<Shousai_pop>("shousai_pop")), starFlight_(add<StarFlight>(header_, kFlyingStars)),
      planetView_(*this), glow_(*this), walkers_(child<Clip>("walkersContainer")),
      resident_(child<Clip>("alienContainer"), child<Clip>("talkyBox")), collectBox_(child<Clip>("collect_box")),
      skipBox_(child<Clip>("skip_box")), specialBox_(child<Clip>("sp_menu_box")),
      menu_(child<Clip>("upgrade_btn"), child<Clip>("menu_box"))
{
    // The upper button moves up and the lower parts move down by the same margin. The shifts are
    // relative, so they belong in the constructor, which runs once; in _start they would add up if
    // it ran again.
    const double margin = Main::getInstance().verticalMargin();
    child("history_btn").y -= margin;
    child("back_btn").y += margin;
    child("deck").y += margin;

    breadcrumbs_.setActive(Breadcrumbs::Crumb::Universe, true);
    breadcrumbs_.setActive(Breadcrumbs::Crumb::Galaxy, true);
    stardust_.setSpeed(Stardust::kCalmSpeed);
    starFlight_.plan(collectBox_.bottleCentre());
    living_pop_._init([this] { notifyCloseLivingPop(); });
    shousai_pop_._init(*this);
    // The flash comes while isCelebrating_ is still set, so this refresh swaps the picture without
    // starting another level-up or the alien's dialog.
    upgradeEffect_.onFlash = [this] { upGradeReload(); };
    upgradeEffect_.onFinished = [this] { upgradeEffectArriveTotalFrame(); };
}

void UpgradeScene::_start()
{
    const auto& main = Main::getInstance();
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    planetData_ =
        savedata().getPlanetData(main.readGroupNo, main.readSpecialFlg ? kSpecialPlanetNo : main.readPlanetNo);
    // Without a planet the scene goes back before _load, the loop or a listener could dereference
    // the null pointer. _taiki and _remove do not read planetData_, so they can still run after
    // this early return.
    if (!planetData_) {
        sceneController().goBack();
        return;
    }
    _load();
    startLoop();
    listen();
    ad_fotter()._start();
}

// Suspends the scene and also serves as the first half of _remove. The planet and the celebration
// flag stay as they are, so _fukki can carry on from them.
void UpgradeScene::_taiki()
{
    glow_.pause();
    myClickManager().removeEventListenerAll(*this);
    stopLoop();
}

// Resumes after _taiki, which dropped the listeners and stopped the loop. It reloads only the
// header; the rest of the screen is not refreshed here.
void UpgradeScene::_fukki()
{
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    startLoop();
    listen();
    header_.header_reload();
}

void UpgradeScene::_remove()
{
    _taiki();
    // Their timelines run on behind the curtain, and would still open a dialog or its ad.
    upgradeEffect_.stop();
    rankup_pop_.stop();
    living_pop_.stop();
    adManager()._adStopAll();
}

void UpgradeScene::_delete()
{
    stardust_._remove();
    living_pop_._remove();
    shousai_pop_._remove();
}

void UpgradeScene::listen()
{
    // The header gets the flag as a callback too, so it can ask for the current state at the
    // moment it needs it.
    header_.listen(unlessCelebrating(&UpgradeScene::_saikutsu_btn), [this] { return isCelebrating_; });
    breadcrumbs_.listen([this] { _tapBreadCrumbList(BackScale::Overview); },
                        [this] { _tapBreadCrumbList(BackScale::Galaxy); });
    resident_.listen();

    auto& touches = myClickManager();
    touches.addEventListener(child("back_btn"), unlessCelebrating(&UpgradeScene::_back_btn));
    touches.addEventListener(child("prev_btn"), unlessCelebrating(&UpgradeScene::_prev_btn));
    touches.addEventListener(child("next_btn"), unlessCelebrating(&UpgradeScene::_next_btn));
    touches.addEventListener(child("history_btn"), unlessCelebrating(&UpgradeScene::_tap_history));
    // Opening the menu is barred during a celebration. The handlers for buying, skipping and
    // collecting are not wrapped, but each looks at the state of the planet or the save before it
    // acts.
    touches.addEventListener(menu_.openButton(), unlessCelebrating(&UpgradeScene::open_upgrade_btn));
    touches.addEventListener(menu_.closeButton(), [this] { menu_.upgrade_cancel(); });
    touches.addEventListener(menu_.buyButton(), [this] { _upgrade_btn(); });
    touches.addEventListener(skipBox_.skip_done_btn(), [this] { _skip_btn(); });
    touches.addEventListener(collectBox_.collect_btn(), [this] { _collect_btn(); });
}

// The flag is read when the tap arrives, not when the listener is registered, so one registration
// holds for every celebration that follows.
std::function<void()> UpgradeScene::unlessCelebrating(void (UpgradeScene::*handler)())
{
    return [this, handler] {
        if (!isCelebrating_)
            (this->*handler)();
    };
}

void UpgradeScene::play_loop()
{
    savedata().play_loop();
    auto& planet = *planetData_;
    // A special planet has no countdown: its level-up depends on its group's progress, so it is
    // tested each frame. An ordinary planet needs the countdown only while its state is Building
    // or Finished.
    if (planet.isSpecial()) {
        specialBox_.sp_menu_reload(planet);
        toSpecialUpgrade();
    } else if (rankupStateOf(planet) != RankupState::None) {
        rankup_nokori_loop();
    }
    planet.my_loop();

    collectBox_.making_loop(planet);
    collectBox_.wave_loop();
    glow_.aura_loop(planet);
    menu_.play_loop(planet);
    walkers_.walker_loop();
    walkers_.makeSpares();
    resident_.play_loop();
    breadcrumbs_.breadcrumb_loop();
    stardust_.play_loop();
    starFlight_.header_animation_loop();
    shousai_pop_.play_loop();
    rankup_pop_.play_loop();
}

void UpgradeScene::_load()
{
    // The planet's own data is reloaded first, because every part below draws from it.
    planetData_->_reload();
    showPlanet();

    // A level-up comes first: its dialog's close refreshes again, and so brings the alien's.
    if (planetData_->isSpecial())
        toSpecialUpgrade();
    else
        checkConstruction();
    // Closing the alien's dialog calls _load again, so it would reopen at once if the planet did
    // not count as announced by then.
    if (checkLivingAliens())
        living_pop_._start(*planetData_);
}

void UpgradeScene::showPlanet()
{
    const auto& planet = *planetData_;
    // Finished counts here as well as Building, so a construction that is over but not yet
    // celebrated keeps the skip box instead of offering the bottle.
    const bool isBuilding = rankupStateOf(planet) != RankupState::None;
    if (planet.isSpecial())
        specialBox_.sp_menu_reload(planet);
    else if (isBuilding)
        skipBox_.skip_menu_reload(planet);
    else
        collectBox_.collect_menu_reload(planet);
    specialBox_.setShown(planet.isSpecial());
    skipBox_.setShown(isBuilding);
    collectBox_.setShown(!planet.isSpecial() && !isBuilding);

    menu_.reset(planet);
    planetView_.show(planet);
    walkers_.show(planet);
    // This follows show, which records the planet on screen as home; expect leaves that one out
    // when the neighbour is the same planet.
    walkers_.expect({savedata().getNextPlanetData(planet.getMyGroup(), planet.slotNo()),
                     savedata().getPrevPlanetData(planet.getMyGroup(), planet.slotNo())});
    resident_.show(planet);
    glow_.reset(planet);
    header_.header_reload();
    breadcrumbs_.breadcrumb_reload(planet.getMyGroup(), planet.slotNo());
}

// The aliens are announced once the planet has reached kAlienLevel, with no construction or
// celebration in progress. The flag keeps this dialog from opening over the effect when the flash
// refreshes the screen.
bool UpgradeScene::checkLivingAliens() const
{
    return !isCelebrating_ && rankupStateOf(*planetData_) == RankupState::None &&
           planetData_->getMyLevel() >= kAlienLevel && !isAlienAnnounced(*planetData_);
}

void UpgradeScene::_collect_btn()
{
    // The box still takes taps while it fades after a step to the special planet.
    if (planetData_->isSpecial() || starFlight_.isPlaying())
        return;
    // The old balance has to be read before the move adds to it. With 100 stars and 30 in the
    // bottle, the flight gets 100 and 130 as its two ends.
    const double before = savedata().money();
    const double collected = moves::collect(savedata(), *planetData_);
    soundMaster().playSE(SoundMaster::SE_GET_STAR);
    savedata()._save("collect!!");
    _load();
    // The flight starts after _load, whose header reload would otherwise come on top of an
    // animation already under way.
    starFlight_.play(before, before + collected);
    collectBox_.emptyBottle();
}

void UpgradeScene::_upgrade_btn()
{
    // The stars that wait in the bottle do not count towards the price.
    if (!moves::canStartRankup(savedata(), *planetData_)) {
        // With no construction the refusal is answered by a sound. Otherwise the menu has outlived
        // the state it was opened for, and a refresh puts the right box on the screen.
        if (rankupStateOf(*planetData_) == RankupState::None)
            playRefusal();
        else
            _load();
        return;
    }
    // The bottle is collected while its box is still in use; once the construction starts, the
    // refresh replaces that box with the skip box.
    _collect_btn();
    playClick();
    moves::startRankup(savedata(), *planetData_);
    savedata()._save("upgradeScene");
    _load();
}

void UpgradeScene::_skip_btn()
{
    const int groupNo = planetData_->getMyGroup();
    const int planetNo = planetData_->getPlanetNo();
    // The button outlasts its construction until the next tick, and its box fades after a step to another planet.
    if (rankupStateOf(*planetData_) != RankupState::Building || savedata().rankupSecondsLeft(groupNo, planetNo) == 0)
        return;
    // Both the check and the charge use the price on display, so the player pays what the button
    // showed. With 10 crystals and a price of 4, 6 are left.
    if (savedata().crystal() < skipBox_.cost_crystal()) {
        playRefusal();
        return;
    }
    playClick();
    savedata().setCrystal(savedata().crystal() - skipBox_.cost_crystal());
    // A stamp of 0 reads as long past, so the next frame finishes the construction.
    savedata().setRankupTimeStamp(groupNo, planetNo, 0);
    savedata()._save("skip_btn save");
    header_.header_reload();
    // Without this the finish would wait for the rest of the current 23-frame count.
    skipBox_.makeTickDue();
}

void UpgradeScene::rankup_nokori_loop()
{
    if (!skipBox_.tick())
        return;
    skipBox_.skip_menu_reload(*planetData_);
    // Runs after the box is refreshed, and may start the celebration in this same frame.
    checkConstruction();
}

// Works in two steps so that the end of the countdown is saved even when it cannot be celebrated
// yet. While the settings are open the state stays Finished, and a later tick or refresh finds it
// and goes on from there.
void UpgradeScene::checkConstruction()
{
    const int groupNo = planetData_->getMyGroup();
    const int planetNo = planetData_->getPlanetNo();
    if (rankupStateOf(*planetData_) == RankupState::Building && savedata().rankupSecondsLeft(groupNo, planetNo) == 0) {
        savedata().setRankupFlg(groupNo, planetNo, RankupState::Finished);
        savedata()._save("upgrade.rankup_nokori_loop()");
    }
    // The state is read afresh, so a construction that the block above has just finished is
    // celebrated in the same call.
    if (rankupStateOf(*planetData_) == RankupState::Finished && !Main::getInstance().isSettingOpen())
        _rankup_comp();
}

void UpgradeScene::_rankup_comp()
{
    if (isCelebrating_)
        return;
    // The new level is saved before the effect begins, so it does not depend on the effect or the
    // dialog running to the end.
    moves::finishRankup(savedata(), *planetData_);
    savedata()._save("rankup_comp");
    celebrate();
}

void UpgradeScene::toSpecialUpgrade()
{
    // raiseSpecialPlanet changes the save as well as answering, so the flag must be tested first.
    // A level that falls due during a celebration waits until the dialog has closed.
    if (isCelebrating_ || !moves::raiseSpecialPlanet(savedata(), planetData_->getMyGroup()))
        return;
    savedata()._save("sp_upgrade");
    celebrate();
}

void UpgradeScene::celebrate()
{
    // Set before the effect fires and cleared only in notifyCloseRankupPop, so it covers the
    // effect and the dialog without a gap.
    isCelebrating_ = true;
    soundMaster().playSE(SoundMaster::SE_UPGRADE);
    upgradeEffect_.fire();
}

void UpgradeScene::upgradeEffectArriveTotalFrame()
{
    rankup_pop_._start(*planetData_, [this] { notifyCloseRankupPop(); });
}

void UpgradeScene::notifyCloseRankupPop()
{
    // Cleared before _load, which would otherwise hold back a further level-up and the alien's
    // dialog.
    isCelebrating_ = false;
    _load();
}

void UpgradeScene::_tap_history()
{
    playClick();
    shousai_pop_._view(child("history_btn"), *planetData_);
}

void UpgradeScene::_saikutsu_btn()
{
    playClick();
    sceneController().addScene(SceneId::ArtifactScene);
}

void UpgradeScene::_prev_btn()
{
    stepTo(savedata().getPrevPlanetData(planetData_->getMyGroup(), planetData_->slotNo()));
}

void UpgradeScene::_next_btn()
{
    stepTo(savedata().getNextPlanetData(planetData_->getMyGroup(), planetData_->slotNo()));
}

void UpgradeScene::stepTo(PlanetData* neighbour)
{
    playClick();
    // At the end of the row the tap still clicks, but the planet stays.
    if (!neighbour)
        return;
    planetData_ = neighbour;
    auto& main = Main::getInstance();
    // _start looks the planet up from these fields, so they have to follow each step.
    main.readSpecialFlg = neighbour->isSpecial();
    main.readGroupNo = neighbour->getMyGroup();
    main.readPlanetNo = neighbour->getPlanetNo();
    _load();
}

void UpgradeScene::_back_btn()
{
    playClick();
    gotoBackScene(BackScale::Planet);
}

void UpgradeScene::_tapBreadCrumbList(BackScale scaleNo)
{
    if (isCelebrating_)
        return;
    playClick();
    gotoBackScene(scaleNo);
}

void UpgradeScene::gotoBackScene(BackScale scaleNo)
{
    auto& main = Main::getInstance();
    main.back_scaleNo = scaleNo;
    if (scaleNo == BackScale::Planet) {
        // Here the slot number is stored, where stepTo stores the planet number. The wider scales
        // leave both fields alone.
        main.readGroupNo = planetData_->getMyGroup();
        main.readPlanetNo = planetData_->slotNo();
    }
    sceneController().hurryNextChange();
    sceneController().goBack();
}

}  // namespace velmora
