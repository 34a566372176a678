/*
 * Runs the main play screen, which moves between an overview of the galaxies, one galaxy and one
 * planet. views_ knows which of these shows; after a change, announce() and selectMC_reload()
 * bring the boxes, breadcrumbs and select button into line with it. _start() sets the screen going
 * and play_loop() drives its parts. _taiki() halts the loop, and _fukki() reloads what may have
 * changed and starts it again. _remove() silences timelines, taps and ads, and _delete() takes the
 * parts down.
 */
#include "game/main/GameScene.h"

#include "data/Moves.h"
#include "game/hud/Header.h"
#include "game/hud/Stardust.h"
#include "game/main/Galaxy_pop.h"
#include "game/main/WarpMC.h"
#include "system/Services.h"

#include <algorithm>

namespace velmora {
namespace {

// The exploration badge and the detail box are brought up to date on every so many frames.
constexpr int kCheckPeriod = 25;

// The state stays at Exploring after the time has run out, so both tests are needed to find a
// planet whose result is waiting.
bool hasExplorationEnded(PlanetId id)
{
    return savedata().getConstructedFlg(id.groupNo, id.planetNo) == ExploreState::Exploring &&
           savedata().explorationSecondsLeft(id.groupNo, id.planetNo) == 0;
}

}  // namespace

GameScene::GameScene()
    : IFScene("GameScene"), header_(child<Header>("_header")), breadcrumbs_(child<Breadcrumbs>("_midashiMC")),
      stardust_(child<Stardust>("_stardust")), exploreBadge_(child<Clip>("shop_btn.newMC")), details_(*this),
      views_(*this, *this, [this] { selectMC_reload(); }), console_(child<Clip>("consoleMC"), views_),
      gifts_(*this, header_), popUps_(*this, views_)
{
    // Moves down by the margin by which the header moves up, so both rows keep to the edges of the
    // display.
    for (const auto* bottomRow : {"deck", "fukan_btn", "consoleMC", "shop_btn"})
        child(bottomRow).y += Main::getInstance().verticalMargin();
    stardust_.setSpeed(Stardust::kCalmSpeed);
}

void GameScene::_start()
{
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    ad_fotter()._start();
    listen();
    startLoop();
    header_.header_reload();
    check_tansaku();
    // May open a galaxy, so it comes before the choice of the first view.
    check_new_galaxy();

    // A special planet above level 0 marks an open galaxy. With galaxy 2 open there is something
    // to choose from, so the overview comes first; otherwise the screen starts in galaxy 1.
    if (savedata().getSpPlanetLv(2) > 0) {
        views_.showOverview();
        announce(0, 0);
    } else {
        views_.showGalaxy(1);
    }
    selectMC_reload();
    popUps_.check_ViewPops();
}

void GameScene::listen()
{
    myClickManager().addEventListener(child("fukan_btn"), [this] { _fukan_btn(); });
    myClickManager().addEventListener(child("shop_btn"), [this] { _shop_btn(); });
    header_.listen([this] { _saikutsu_btn(); });
    breadcrumbs_.listen([this] { _tapBreadCrumbList(Crumb::Universe); }, [this] { _tapBreadCrumbList(Crumb::Galaxy); });
    // Steps hide the planet's box at once, since it still describes the planet being left.
    console_.listen([this] { return diving_; }, [this] { details_.hidePlanetBox(); });
    details_.listen([this] { _tapDetailBox(); }, [this] { _tapSpDetailBox(); });
}

void GameScene::play_loop()
{
    // Goes first, so that the views and boxes after it work with this frame's state.
    savedata().play_loop();
    views_.play_loop();
    breadcrumbs_.breadcrumb_loop();
    stardust_.play_loop();
    // Counts to 25 and starts over. The badge check walks through the planets, which is not needed
    // on each frame.
    if (++framesSinceCheck_ == kCheckPeriod) {
        framesSinceCheck_ = 0;
        check_tansaku();
        details_.refresh();
    }
    popUps_.play_loop();
    gifts_.play_loop();
}

void GameScene::_taiki()
{
    stopLoop();
    views_.fukanLayer()._taiki();
}

void GameScene::_fukki()
{
    // Lets the console, the overview button and the breadcrumbs react again.
    diving_ = false;
    ad_fotter()._start();
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    check_new_galaxy();
    popUps_.check_ViewPops();
    // The planets' data is reloaded before the views return, and the view is restored last, on top
    // of the refreshed state.
    savedata().ptDatas_reload();
    views_.fukanLayer()._fukki();
    views_.overview()._fukki();
    header_.header_reload();
    startLoop();
    restoreView();
}

void GameScene::restoreView()
{
    auto& main = Main::getInstance();
    // Reading the request also clears it, so it moves the view only once. With None the view stays
    // where it was left.
    switch (std::exchange(main.back_scaleNo, BackScale::None)) {
    case BackScale::None: break;
    case BackScale::Overview:
        views_.showOverview();
        announce(0, 0);
        break;
    case BackScale::Galaxy:
        views_.showGalaxy(main.readGroupNo);
        announce(main.readGroupNo, 0);
        break;
    case BackScale::Planet:
        views_.showPlanet(main.readGroupNo, main.readPlanetNo);
        announce(main.readGroupNo, main.readPlanetNo);
        break;
    }
    selectMC_reload();
}

void GameScene::_remove()
{
    stopLoop();
    gifts_._remove();
    // Their timelines run on behind the curtain, and would still start an ad.
    for (const auto* dialog : {"galaxy_pop", "ufo_pop", "rankup_pop"})
        child<Clip>(dialog).stopAll();
    myClickManager().removeEventListenerAll(*this);
    adManager()._adStopAll();
}

void GameScene::_delete()
{
    stardust_._remove();
    child<WarpMC>("warpMC")._remove();
    popUps_._remove();
}

// Names the place in the breadcrumbs and the detail box alike.
void GameScene::announce(int groupNo, int planetNo)
{
    detail_reload(groupNo, planetNo);
    startMidashi(groupNo, planetNo);
}

// The place is remembered because the breadcrumbs' active state is also worked out again later,
// without a new place.
void GameScene::startMidashi(int groupNo, int planetNo)
{
    crumbPlace_ = {groupNo, planetNo};
    breadcrumbs_.breadcrumb_reload(groupNo, planetNo);
    midashiMC_event_reload();
}

void GameScene::midashiMC_event_reload()
{
    // A crumb is active only if it leads somewhere. In galaxy 3 at the default view, Universe is
    // active and Galaxy is not; once a planet is centred or the view has moved, Galaxy becomes
    // active too.
    breadcrumbs_.setActive(Crumb::Universe, !views_.inOverview() && crumbPlace_.groupNo > 0);
    breadcrumbs_.setActive(Crumb::Galaxy, crumbPlace_.planetNo > 0 || views_.fukanLayer().isAwayFromDefault());
}

void GameScene::setDetailBox(engine::Point onStage, int planetNo)
{
    details_.place(onStage, planetNo);
    // Centring the planet has taken the world away from its default view.
    midashiMC_event_reload();
}

void GameScene::setMarker()
{
    // In the overview the crumbs name the selected galaxy, with 0 for no planet.
    startMidashi(views_.overview().getSelectLayerNo(), 0);
    selectMC_reload();
}

void GameScene::_fukan_btn()
{
    // Also guards the Universe crumb, which ends up here.
    if (diving_ || views_.inOverview())
        return;
    playClick();
    views_.warpToOverview();
    announce(0, 0);
    ad_rectan_450()._stop();
}

void GameScene::_tapBreadCrumbList(Crumb crumb)
{
    // Returns before the click below, because _fukan_btn() makes its own tests and its own sound.
    if (crumb == Crumb::Universe)
        return _fukan_btn();
    if (diving_ || views_.inOverview())
        return;
    playClick();
    views_.fukanLayer().toCameraDefaultPosition();
    selectMC_reload();
}

void GameScene::_tapDetailBox()
{
    // gotoPlanet() acts as well as answers, so it stands last, after the tests that can forbid it.
    // The click sounds only if it accepts.
    if (!isLeaving() && !views_.inOverview() && views_.fukanLayer().gotoPlanet())
        playClick();
}

void GameScene::_shop_btn()
{
    // Keeps a second tap from adding another scene while this one is already leaving.
    if (isLeaving())
        return;
    playClick();
    sceneController().addScene(SceneId::ShopScene);
}

void GameScene::_saikutsu_btn()
{
    if (isLeaving())
        return;
    ad_rectan_450()._stop();
    playClick();
    sceneController().addScene(SceneId::ArtifactScene);
}

void GameScene::toUpgradeScene(int groupNo, int planetNo)
{
    auto& main = Main::getInstance();
    // The place is handed over through Main and must be set before the scene is added.
    // restoreView() reads the same two numbers on the way back.
    main.readGroupNo = groupNo;
    main.readPlanetNo = planetNo;
    main.readSpecialFlg = planetNo == kSpecialPlanetNo;
    // Applies to the next change, so it has to precede addScene().
    sceneController().hurryNextChange();
    sceneController().addScene(SceneId::UpgradeScene);
}

void GameScene::touchUFO()
{
    popUps_.wide_start();
    // Pop-ups are looked for again once the gift is done with.
    gifts_.touchUFO([this] { popUps_.check_ViewPops(); });
}

void GameScene::check_new_galaxy()
{
    // True means that the saved game has changed, so it is written at once and the pictures are
    // renewed.
    if (moves::openNextGalaxy(savedata())) {
        savedata()._save("get new galaxy!!");
        views_.reloadPictures();
    }
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        // Marks galaxies that are open but not yet greeted. The flag is set only when the greeting
        // closes, so an interrupted greeting is offered again.
        if (savedata().getSpPlanetLv(groupNo) > 0 && !savedata().getFindGalaxyFlg(groupNo))
            views_.overview().setNewGalaxyMC(groupNo);
    }
}

void GameScene::tapNewGalaxy(int groupNo)
{
    popUps_.wide_start();
    child<Galaxy_pop>("galaxy_pop")._start(groupNo, [this, groupNo] { closed_galaxy_pop(groupNo); });
    views_.overview().stopNewGalaxyMC(groupNo);
}

void GameScene::closed_galaxy_pop(int groupNo)
{
    // Must be set before check_new_galaxy(), which would otherwise mark the same galaxy as new
    // again.
    savedata().setFindGalaxyFlg(groupNo, true);
    savedata()._save("closed_galaxy_pop");
    check_new_galaxy();
    views_.overview().visible_reload();
}

void GameScene::check_tansaku()
{
    exploreBadge_.visible = std::ranges::any_of(Pro::planets(), hasExplorationEnded);
}

void GameScene::addMoney(double stars)
{
    // Changes and saves the amount only; the header is not redrawn here.
    savedata().setMoney(savedata().money() + stars);
    savedata()._save("gameScene");
}

void GameScene::_back_btn()
{
    playClick();
    sceneController().goBack();
}

void GameScene::notifyCloseFindPop()
{
    savedata().ptDatas_reload();
}

}  // namespace velmora
