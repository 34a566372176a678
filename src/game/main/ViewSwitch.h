#pragma once

#include "game/galaxy/FukanLayer.h"
#include "game/galaxy/MiniLayerObserver.h"

namespace velmora {

class WarpMC;

// The main screen's two views, the overview and one galaxy's world, of which one shows at a time. A journey from one to
// the other runs behind a black cover and the warp. The overview button shows only while there is a galaxy to leave.
class ViewSwitch {
public:
    // Puts both views, hidden, directly above the scene's star dust. `onArrival` follows the switch behind the cover.
    ViewSwitch(engine::Container& scene, GalaxyHost& host, std::function<void()> onArrival);

    FukanLayer& fukanLayer() const { return *fukanLayer_; }
    MiniLayerObserver& overview() const { return *overview_; }
    bool inOverview() const { return inOverview_; }
    // From the start of a journey until the views have changed places.
    bool isSwitching() const { return journey_ != Journey::None; }
    // Neither switching nor fading.
    bool isIdle() const { return !isSwitching() && fukanLayer_->isIdle() && overview_->isIdle(); }

    // At once, without the cover.
    void showOverview();
    void showGalaxy(int groupNo);
    void showPlanet(int groupNo, int planetNo);

    // A number that is no galaxy's leads to the galaxy of the previous journey.
    void warpIntoGalaxy(int groupNo);
    void warpToOverview();

    // For a level that has changed while the screen shows.
    void reloadPictures() const;
    // Steps both views and the journey.
    void play_loop();

private:
    enum class Journey { None, IntoGalaxy, ToOverview };

    void settle(bool inOverview);
    void depart(Journey journey);
    void arrive();

    engine::Clip& blackoutMC_;
    WarpMC& warpMC_;
    engine::DisplayObject& fukan_btn_;
    std::shared_ptr<FukanLayer> fukanLayer_;
    std::shared_ptr<MiniLayerObserver> overview_;
    std::function<void()> onArrival_;

    bool inOverview_ = false;
    Journey journey_ = Journey::None;
    int callLayerNo_ = 1;
};

}  // namespace velmora
