#pragma once

#include "game/galaxy/GalaxyHost.h"
#include "game/hud/Breadcrumbs.h"
#include "game/main/Console.h"
#include "game/main/DetailBoxes.h"
#include "game/main/Gifts.h"
#include "game/main/PopUpChain.h"
#include "game/main/ViewSwitch.h"
#include "system/IFScene.h"

namespace velmora {

class Stardust;

// The main screen, from which the player looks over the galaxies and reaches every other screen. It joins its parts:
// the two views, the console, the detail boxes, the pop-ups and the UFO's gifts. Other screens are pushed over it, and
// tell it in `Main::back_scaleNo` which view to return to.
class GameScene : public IFScene, public GalaxyHost {
public:
    GameScene();

    void _start() override;
    void play_loop() override;
    void _taiki() override;
    void _fukki() override;
    void _remove() override;
    void _delete() override;

    void selectMC_reload() override { console_.selectMC_reload(); }
    void startMidashi(int groupNo, int planetNo) override;
    void midashiMC_event_reload() override;
    void touchUFO() override;
    void detail_reload(int groupNo, int planetNo) override { details_.detail_reload(groupNo, planetNo); }
    void setDetailBox(engine::Point onStage, int planetNo) override;
    void visibleDetailBox(bool shown) override { details_.setVisible(shown); }
    void beginSceneChange() override { diving_ = true; }
    bool willSceneChange() const override { return diving_; }
    void toUpgradeScene(int groupNo, int planetNo) override;
    void setMarker() override;
    void intoGalaxy(int groupNo) override { views_.warpIntoGalaxy(groupNo); }
    void tapNewGalaxy(int groupNo) override;

    void toGiftsTween(const DisplayObject& source, double reward) override { gifts_.toGiftsTween(source, reward); }
    void addMoney(double stars);
    void _back_btn();
    void notifyCloseFindPop();

private:
    using Crumb = Breadcrumbs::Crumb;

    void listen();
    void restoreView();
    void announce(int groupNo, int planetNo);
    bool isLeaving() const { return diving_ || views_.isSwitching(); }

    void _fukan_btn();
    void _shop_btn();
    void _saikutsu_btn();
    void _tapBreadCrumbList(Crumb crumb);
    void _tapDetailBox();
    void _tapSpDetailBox() { _tapDetailBox(); }

    void check_new_galaxy();
    void closed_galaxy_pop(int groupNo);
    void check_tansaku();

    Header& header_;
    Breadcrumbs& breadcrumbs_;
    Stardust& stardust_;
    Clip& exploreBadge_;
    PlanetId crumbPlace_;
    bool diving_ = false;  // from the start of a dive into a planet until the return from its screen
    int framesSinceCheck_ = 0;

    DetailBoxes details_;
    ViewSwitch views_;
    Console console_;
    Gifts gifts_;
    PopUpChain popUps_;
};

}  // namespace velmora
