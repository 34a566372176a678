#pragma once

#include "game/planet/AuraMC.h"
#include "game/planet/CollectBox.h"
#include "game/planet/LevelUpMenu.h"
#include "game/planet/PlanetView.h"
#include "game/planet/ProductionGlow.h"
#include "game/planet/Resident.h"
#include "game/planet/SkipBox.h"
#include "game/planet/SpecialBox.h"
#include "game/planet/Walkers.h"
#include "system/IFScene.h"

namespace velmora {

class Breadcrumbs;
class Header;
class Living_pop;
class Rankup_pop;
class Shousai_pop;
class Stardust;
class StarFlight;
class UpgradeEffect;
enum class BackScale;

// The screen of one planet or special planet, where the player collects stars, buys levels and meets the aliens. Its
// parts show the planet; this class makes the moves on the saved game and refreshes the parts after each.
class UpgradeScene : public IFScene, public AuraMC::Owner {
public:
    UpgradeScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;

    void auraFinish(AuraMC& /*aura*/) override {}

private:
    void listen();
    // For the buttons that keep quiet from the start of a level-up's effect until its dialog has closed.
    std::function<void()> unlessCelebrating(void (UpgradeScene::*handler)());
    // Refreshes everything shown, then takes up what has fallen due.
    void _load();
    void showPlanet();
    bool checkLivingAliens() const;
    void notifyCloseLivingPop() { _load(); }

    void _collect_btn();
    void open_upgrade_btn() { menu_.open_upgrade_btn(*planetData_); }
    void _upgrade_btn();
    void _skip_btn();
    void rankup_nokori_loop();
    void checkConstruction();
    void _rankup_comp();
    void toSpecialUpgrade();
    void celebrate();
    void upGradeReload() { _load(); }
    void upgradeEffectArriveTotalFrame();
    void notifyCloseRankupPop();

    void _tap_history();
    void _saikutsu_btn();
    void _prev_btn();
    void _next_btn();
    void stepTo(PlanetData* neighbour);
    void _back_btn();
    void _tapBreadCrumbList(BackScale scaleNo);
    void gotoBackScene(BackScale scaleNo);

    Header& header_;
    Breadcrumbs& breadcrumbs_;
    Stardust& stardust_;
    UpgradeEffect& upgradeEffect_;
    Rankup_pop& rankup_pop_;
    Living_pop& living_pop_;
    Shousai_pop& shousai_pop_;
    StarFlight& starFlight_;

    PlanetView planetView_;
    ProductionGlow glow_;
    Walkers walkers_;
    Resident resident_;
    CollectBox collectBox_;
    SkipBox skipBox_;
    SpecialBox specialBox_;
    LevelUpMenu menu_;

    PlanetData* planetData_ = nullptr;
    bool isCelebrating_ = false;
};

}  // namespace velmora
