#pragma once

#include "game/explore/FinishEffect.h"
#include "game/explore/Pilot.h"
#include "game/explore/Search.h"
#include "game/explore/SearchView.h"
#include "game/explore/StandbyWindow.h"
#include "system/IFScene.h"

namespace velmora {

class DrivingStarEffect;
class Header;
class Kansei_pop;

// The exploration screen, a view from the UFO's cockpit. The player pays for the flight to the next planet and shortens
// it by tapping fuel in. On arrival the planet is presented and stored, and the screen returns to the main one by
// itself.
class ShopScene : public IFScene {
public:
    ShopScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _fukki() override;
    void _chudan() override;

private:
    enum class Step { Standby, Searching, Found, Returning };

    void listen();
    void check_construct_status();
    void toStandby();
    void _done_btn();
    void toSearch();
    void arriveAlienTotalFrames() {}
    void search_loop();
    void endSearch();
    void toFinish();
    void toPlanet_kansei();
    void close_kansei_pop();
    void toSearchFinish();
    void saveBoosts();

    Header& header_;
    DrivingStarEffect& drivingEffect_;
    Kansei_pop& kansei_pop_;
    StandbyWindow standbyWindow_;
    SearchView searchView_;
    FinishEffect finishEffect_;
    Pilot pilot_;

    Step step_ = Step::Standby;
    PlanetData* nextPlanetData_ = nullptr;
    std::optional<Search> search_;
    int auto_scenechange_wait_cnt_ = 0;
};

}  // namespace velmora
