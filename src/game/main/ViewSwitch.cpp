/*
 * Swaps two views behind a cover whose timeline is the clock of the journey. depart() starts the
 * cover and the warp, and play_loop() watches the cover's frame: it prepares the galaxy, swaps the
 * views, and finally ends the warp and hides the cover. The direct show methods share the same
 * ending, settle(), but need no cover.
 */
#include "game/main/ViewSwitch.h"

#include "game/galaxy/MiniLayer.h"
#include "game/main/WarpMC.h"
#include "system/Services.h"
#include "system/ads/InterAdMC.h"

#include <array>

namespace velmora {
namespace {

// The frame on which the cover hides the switch, and an earlier one on which it is already closed.
constexpr int kCoveredFrame = 30;
constexpr int kPreparingFrame = 20;

struct MiniaturePlace {
    int groupNo;
    engine::Vector3 position;
    double scale;
};

const std::array<MiniaturePlace, Pro::GROUP_NUM> kMiniatures{{
    {1, {-100, -200, 200}, 0.5},
    {2, {400, 200, 1200}, 0.5},
    {3, {-500, 300, 2000}, 0.5},
    {4, {-400, -100, 2500}, 0.7},
}};

}  // namespace

ViewSwitch::ViewSwitch(engine::Container& scene, GalaxyHost& host, std::function<void()> onArrival)
    : blackoutMC_(scene.child<engine::Clip>("blackoutMC")), warpMC_(scene.child<WarpMC>("warpMC")),
      fukan_btn_(scene.child("fukan_btn")), fukanLayer_(engine::make<FukanLayer>(host)),
      overview_(engine::make<MiniLayerObserver>(host)), onArrival_(std::move(onArrival))
{
    blackoutMC_.stop();
    fukanLayer_->visible = overview_->visible = false;
    // Both indexes count from the star dust: if it is at 3, the galaxy view goes in at 4 and the
    // overview at 5, above it.
    const int aboveStardust = scene.childIndex(scene.child("_stardust")) + 1;
    scene.addChildAt(fukanLayer_, aboveStardust);
    scene.addChildAt(overview_, aboveStardust + 1);

    for (const auto& [groupNo, position, scale] : kMiniatures) {
        const auto miniature = engine::make<MiniLayer>(groupNo);
        miniature->setSmallPosition(position);
        miniature->setSmallScale(scale);
        overview_->addGenerator(miniature);
    }
}

void ViewSwitch::showOverview()
{
    settle(true);
    overview_->toView();
    fukanLayer_->_stop();
}

void ViewSwitch::showGalaxy(int groupNo)
{
    settle(false);
    fukanLayer_->setView(groupNo);
    overview_->_stop();
}

void ViewSwitch::showPlanet(int groupNo, int planetNo)
{
    settle(false);
    fukanLayer_->toSetDirectPlanet(groupNo, planetNo);
    overview_->_stop();
}

void ViewSwitch::settle(bool inOverview)
{
    // Clearing the journey here also cancels one that a direct show method interrupts, so the
    // cover's later frames no longer trigger an arrival.
    inOverview_ = inOverview;
    journey_ = Journey::None;
    fukan_btn_.visible = !inOverview;
}

void ViewSwitch::warpIntoGalaxy(int groupNo)
{
    // Numbers from 1 to GROUP_NUM are remembered; with 0, for example, the last remembered galaxy
    // is used, or galaxy 1 if there has been none.
    if (groupNo >= 1 && groupNo <= Pro::GROUP_NUM)
        callLayerNo_ = groupNo;
    depart(Journey::IntoGalaxy);
}

void ViewSwitch::warpToOverview()
{
    fukanLayer_->toMiniLayer();
    depart(Journey::ToOverview);
}

void ViewSwitch::depart(Journey journey)
{
    journey_ = journey;
    // The button takes the state of the destination at departure, ahead of the swap.
    fukan_btn_.visible = journey == Journey::IntoGalaxy;
    blackoutMC_.visible = true;
    blackoutMC_.gotoAndPlay(1);
    warpMC_.warp_start();
}

void ViewSwitch::arrive()
{
    if (journey_ == Journey::IntoGalaxy) {
        showGalaxy(callLayerNo_);
    } else {
        overview_->_reload();
        showOverview();
    }
    // By now settle() has cleared the journey, so the callback finds isSwitching() false and the
    // new view in place.
    onArrival_();
    adManager().interAdMC->interAdCntAdd();
}

void ViewSwitch::reloadPictures() const
{
    fukanLayer_->image_reload();
    overview_->_reload();
}

void ViewSwitch::play_loop()
{
    fukanLayer_->play_loop();
    overview_->play_loop();
    if (inOverview_)
        overview_->renderer_loop();

    // A new world takes a frame of its own, so that the arrival does not also make it.
    if (journey_ == Journey::IntoGalaxy && blackoutMC_.currentFrame() == kPreparingFrame)
        fukanLayer_->prepareWorld(callLayerNo_);
    // Testing with >= still catches the arrival if the cover has moved past frame 30. It happens
    // once, because arrive() ends the journey, while the cover plays on to uncover the new view.
    if (isSwitching() && blackoutMC_.currentFrame() >= kCoveredFrame)
        arrive();
    // The visibility test limits this to one call per journey, as the cover then stays on its last
    // frame.
    if (blackoutMC_.visible && blackoutMC_.isOnLastFrame()) {
        warpMC_.warp_stop();
        blackoutMC_.visible = false;
    }
}

}  // namespace velmora
