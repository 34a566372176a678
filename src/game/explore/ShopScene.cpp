/*
 * Takes one planet from standby through its exploration to its discovery, then returns.
 * check_construct_status picks the entry point: a message if nothing is left to explore, the
 * running search, or the standby window. step_ then goes from Searching to Found to Returning, and
 * play_loop does the work of the current step. Between them, the finish effect leads to the
 * dialog, and the dialog's closing records the find. nextPlanetData_ is shared by all of these
 * stages, and search_ exists only from toSearch until the dialog closes.
 */
#include "game/explore/ShopScene.h"

#include "data/Moves.h"
#include "game/explore/DrivingStarEffect.h"
#include "game/explore/Kansei_pop.h"
#include "game/hud/Header.h"
#include "system/Services.h"

#include <algorithm>

namespace velmora {
namespace {

// How long the new planet is admired before the screen returns.
constexpr int kReturnWaitFrames = 80;

void _back_btn()
{
    sceneController().goBack();
}

bool allGalaxiesFound()
{
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        if (!savedata().getFindGalaxyFlg(groupNo))
            return false;
    }
    return true;
}

}  // namespace

ShopScene::ShopScene()
    : IFScene("ShopScene"), header_(child<Header>("_header")),
      drivingEffect_(child<DrivingStarEffect>("drivingEffect")), kansei_pop_(child<Kansei_pop>("kansei_pop")),
      standbyWindow_(child<Clip>("standby_window_animation")),
      searchView_(child<Clip>("search_interface"), child<Clip>("speedLines")),
      finishEffect_(child<Clip>("search_interface.finishEffect"), [this] { toFinish(); }),
      pilot_(child<Clip>("aliens"), child<Clip>("_fukidashi"))
{
    child("back_btn").y += Main::getInstance().verticalMargin();
    kansei_pop_._init([this] { close_kansei_pop(); });
    auto& aliens = child<Clip>("aliens");
    aliens.setFrameScript(aliens.totalFrames(), [this] { arriveAlienTotalFrames(); });
    // _init must come first, because _start puts its stars into the viewport that _init makes.
    drivingEffect_._init();
    drivingEffect_._start();
}

void ShopScene::_start()
{
    header_.header_reload();
    listen();
    startLoop();
    check_construct_status();
}

void ShopScene::listen()
{
    myClickManager().addEventListener(child("back_btn._in"), [] {
        playClick();
        _back_btn();
    });
    header_.listen([] {
        playClick();
        sceneController().toScene(SceneId::ArtifactScene);
    });
    kansei_pop_.addMyClickEvents();
}

void ShopScene::play_loop()
{
    if (step_ == Step::Searching)
        search_loop();
    kansei_pop_.play_loop();
    drivingEffect_.play_loop();
    // The dialog is stepped earlier in this method, so the frame that closes it is already
    // counted.
    if (step_ == Step::Returning && ++auto_scenechange_wait_cnt_ > kReturnWaitFrames)
        _back_btn();
}

void ShopScene::check_construct_status()
{
    nextPlanetData_ = moves::planetToExplore(savedata());
    // Without a planet neither the window nor a search opens, so the later stages, which
    // dereference the pointer, are not reached.
    if (!nextPlanetData_)
        pilot_.say(allGalaxiesFound() ? Pilot::Message::AllComplete : Pilot::Message::GalaxyEnd);
    else if (nextPlanetData_->getConstructedFlg() == ExploreState::Exploring)
        toSearch();
    else
        toStandby();
}

void ShopScene::toStandby()
{
    pilot_.say(Pilot::Message::Standby);
    standbyWindow_.open(*nextPlanetData_, [this] { _done_btn(); });
}

void ShopScene::_done_btn()
{
    // On failure the standby window stays open, so the player can try again.
    if (!moves::startExploration(savedata(), *nextPlanetData_)) {
        playRefusal();
        return;
    }
    savedata()._save("shopScene");
    header_.header_reload();
    toSearch();
}

void ShopScene::toSearch()
{
    step_ = Step::Searching;
    // The search must exist before the view opens, because the boost callback dereferences it. It
    // also keeps a reference to the planet, so nextPlanetData_ must stay valid while it lives.
    search_.emplace(savedata(), *nextPlanetData_);
    standbyWindow_.close();
    pilot_.keepLookout();
    searchView_.open(*nextPlanetData_, [this] { search_->pump(); });
}

void ShopScene::search_loop()
{
    // This goes first, as the lines below read its results. In the last frame the boost is already
    // cleared, so the pilot gets gear 0 and the stars return to speed 1.
    search_->search_loop();
    searchView_.show(*search_);
    pilot_.feelGear(search_->boost().gear);
    drivingEffect_.speed_bairitsu = search_->boost().starSpeed();
    if (search_->isOver())
        endSearch();
}

// Until the dialog opens, the whole screen is one button that skips the effect.
void ShopScene::endSearch()
{
    // Leaving Searching keeps play_loop from ending the search again on the next frame.
    step_ = Step::Found;
    finishEffect_.play();
    pilot_.cheer();
    // The other buttons go first, so that a tap can only skip the effect.
    myClickManager().removeEventListenerAll(*this);
    myClickManager().addEventListener(*this, [this] {
        playClick();
        toFinish();
    });
    myClickManager().setDownMeido(*this, 0);
}

void ShopScene::toFinish()
{
    // Both a tap and the end of the effect lead here. Stopping the effect and removing the
    // screen's listener keep the other one from opening the dialog a second time.
    finishEffect_.stop();
    myClickManager().removeEventListener(*this);
    // Brings back the buttons that endSearch removed, among them the dialog's own, so it must
    // precede the opening.
    listen();
    toPlanet_kansei();
}

void ShopScene::toPlanet_kansei()
{
    kansei_pop_._start(nextPlanetData_->getMyGroup(), nextPlanetData_->getPlanetNo());
}

void ShopScene::close_kansei_pop()
{
    moves::finishExploration(savedata(), *nextPlanetData_);
    savedata()._save("close_kansei_pop");
    // The save just made covers the boosts too, and without a search saveBoosts has nothing more
    // to do.
    search_.reset();
    toSearchFinish();
}

void ShopScene::toSearchFinish()
{
    step_ = Step::Returning;
    pilot_.say(Pilot::Message::SearchEnd);
    // No button works during the wait; the count in play_loop brings the return.
    myClickManager().removeEventListenerAll(*this);

    auto& main = Main::getInstance();
    main.readGroupNo = nextPlanetData_->getMyGroup();
    main.readPlanetNo = nextPlanetData_->getPlanetNo();
    main.back_scaleNo = BackScale::Planet;
}

void ShopScene::saveBoosts()
{
    if (search_)
        search_->saveBoosts();
}

void ShopScene::_remove()
{
    saveBoosts();
    myClickManager().removeEventListenerAll(*this);
    // This is for the listener that endSearch puts on the scene itself, in case the scene is left
    // during the effect.
    myClickManager().removeEventListener(*this);
    stopLoop();
    adManager()._adStopAll();
    standbyWindow_.stop();
    searchView_.stop();
    // Its timeline runs on behind the curtain, and would still open the dialog.
    finishEffect_.stop();
}

void ShopScene::_delete()
{
    drivingEffect_._remove();
    kansei_pop_._remove();
}

void ShopScene::_fukki()
{
    header_.header_reload();
}

void ShopScene::_chudan()
{
    // Boosts are otherwise written only on leaving, so an interruption must save them as well.
    saveBoosts();
}

}  // namespace velmora
