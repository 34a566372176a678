/*
 * Counts taps into progress, throws a jewel on the floor when the progress is full, and turns each
 * swiped jewel into a crystal. The counts live in the save data and the jewels in the floor, and
 * save() brings the two together before writing. Changes end in _reloadAll(), which redraws the
 * header, the crevice and the level box and also detects a new level.
 */
#include "game/mine/ArtifactScene.h"

#include "common/MyUtil.h"
#include "data/Rules.h"
#include "game/hud/Breadcrumbs.h"
#include "game/hud/Header.h"
#include "game/hud/Stardust.h"
#include "game/mine/DiamondLvup_pop.h"
#include "game/mine/Diamond_pop.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kTapsPerTalk = 5;  // on average

void _back_btn()
{
    playClick();
    ad_rectan_450()._stop();
    sceneController().goBack();
}

// The mine is already the current screen.
void _saikutsu_btn()
{
    playRefusal();
}

void _tapBreadCrumbList()
{
    // Set before the scene changes, so that the main screen can read which view to open. The cases
    // below return to a main screen that waits two levels down or one level down, or else go to it
    // anew.
    Main::getInstance().back_scaleNo = BackScale::Overview;
    auto& scenes = sceneController();
    if (scenes.getTaikiAndTaikiClass() == SceneId::GameScene)
        scenes.toTaikiAndTaikiFukki();
    else if (scenes.getTaikiClass() == SceneId::GameScene)
        scenes.toTaikiFukki();
    else
        scenes.toScene(SceneId::GameScene);
}

}  // namespace

ArtifactScene::ArtifactScene()
    : IFScene("ArtifactScene"), header_(child<Header>("_header")), breadcrumbs_(child<Breadcrumbs>("_midashiMC")),
      stardust_(child<Stardust>("_stardust")), lvup_pop_(child<DiamondLvup_pop>("lvup_pop")), crevice_(*this),
      miners_(*this), talk_(*this), floor_(*this, header_.child("saikutsu_btn"), [this] { _jewel_swipe(); }),
      levelBox_(child<Clip>("_detail"))
{
    keepToDisplayEdges();
    header_.markMineAsCurrent();
    breadcrumbs_.setActive(Breadcrumbs::Crumb::Universe, true);
    breadcrumbs_.show("채굴장");
    // The floor must be restored before _reloadAll(): a level-up there saves, and save() would
    // otherwise overwrite the stored jewels with the counts of an unrestored floor.
    floor_.restore(savedata().getLastExistCrystalCategoly());
    _reloadAll();
}

void ArtifactScene::keepToDisplayEdges()
{
    // Moves the controls by the same margin in opposite directions: with a margin of 40, the level
    // box and the help button lose 40 from y, and the back button gains 40.
    const double margin = Main::getInstance().verticalMargin();
    child("_detail").y -= margin;
    child("help_btn").y -= margin;
    child("back_btn").y += margin;
}

void ArtifactScene::_start()
{
    soundMaster().playBGM(SoundMaster::BGM_ZUKAN);
    if (!savedata().getSaikutsuTutorialFlg())
        openHelp();
    startLoop();
    listen();
    _reloadAll();
}

void ArtifactScene::listen()
{
    auto& clicks = myClickManager();
    clicks.addEventListener(child("tapArea"),
                            [this](const ClickEvent& tap) { _tapArea(tap.target.toStage(tap.local)); });
    clicks.addEventListener(child("back_btn"), _back_btn);
    clicks.addEventListener(child("help_btn"), [this] { _help_btn(); });
    breadcrumbs_.listen(_tapBreadCrumbList);
    header_.listen(_saikutsu_btn);
}

void ArtifactScene::play_loop()
{
    stardust_.play_loop();
    miners_.play_loop();
    floor_.pickup_loop();
    breadcrumbs_.breadcrumb_loop();
    talk_.play_loop();
}

void ArtifactScene::_remove()
{
    myClickManager().removeEventListenerAll(*this);
    stopLoop();
    // Its timeline runs on behind the curtain, and would still start its ad.
    lvup_pop_.stopAll();
}

void ArtifactScene::_reloadAll()
{
    if (savedata().checkDiamondLvUP()) {
        // A level that the player has been shown stays, even if the game is killed before the next save.
        save("artifact_lvup");
        soundMaster().playSE(SoundMaster::SE_DIAMOND_LV_UP);
        lvup_pop_._start([this] { close_lvup_pop(); });
    }
    header_.header_reload();
    crevice_.showProgress(savedata().getDiggPt());
    levelBox_.reload();
}

// Every save takes the floor along, so that a kill never loses a jewel whose experience it keeps.
void ArtifactScene::save(std::string_view calleeName) const
{
    savedata().setLastExistCrystals(floor_.counts());
    savedata()._save(calleeName);
}

void ArtifactScene::_tapArea(engine::Point finger)
{
    // With a full floor a tap does nothing at all, so progress never completes without room for
    // its jewel.
    if (floor_.isFull())
        return;
    soundMaster().playSE(SoundMaster::SE_DIG_TAP);
    // `points` keeps the unwrapped count. One tap short of the limit, it equals the limit while
    // the stored value wraps to 0; the crevice is struck with the full count, and the comparison
    // below still sees that a jewel is due.
    const int points = savedata().getDiggPt() + 1;
    savedata().setDiggPt(points % DIGG_LIMIT_POINT);
    miners_.dig();
    crevice_.strike(finger, points);
    // One chance in five on each tap, so the gaps between talks vary.
    if (MyUtil::xGetRandom(1, kTapsPerTalk) == 1)
        talk_.startTalky();

    if (points == DIGG_LIMIT_POINT)
        popCrystal();
    else
        _reloadAll();
}

void ArtifactScene::popCrystal()
{
    soundMaster().playSE(SoundMaster::SE_POP_DIAMOND);
    // Experience is earned when the jewel appears, not when it is picked up. The jewel is thrown
    // before _reloadAll() and save(), since either may write the floor's counts, and they have to
    // include it.
    savedata().setDiamondExp(savedata().getDiamondExp() + 1);
    crevice_.burst();
    floor_.throwJewel();
    _reloadAll();
    save("artifact_tapArea");
}

void ArtifactScene::_jewel_swipe()
{
    soundMaster().playSE(SoundMaster::SE_GET_DIAMOND);
    savedata().setCrystal(savedata().crystal() + 1);
    save("_jewel_swipe");
    _reloadAll();
}

void ArtifactScene::_help_btn()
{
    playClick();
    openHelp();
}

void ArtifactScene::openHelp()
{
    // The pop-up exists only while the help is in use: tutorialEnd() removes it and empties the
    // pointer, so the next opening makes a new one.
    if (!tutorial_pop_)
        tutorial_pop_ = &add<Diamond_pop>();
    tutorial_pop_->_start([this] { tutorialEnd(); });
}

void ArtifactScene::tutorialEnd()
{
    savedata().saikutsuTutorialEnd();
    tutorial_pop_->_remove();
    std::exchange(tutorial_pop_, nullptr)->removeFromParent();
}

}  // namespace velmora
