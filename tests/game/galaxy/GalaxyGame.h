#pragma once

#include "engine/Object3D.h"
#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/FukanLayer.h"
#include "game/galaxy/GalaxyWorldBase.h"
#include "game/galaxy/MiniLayerObserver.h"
#include "play/support/Game.h"
#include "system/Services.h"

#include <gtest/gtest.h>

namespace velmora::test {

// The game on its main screen, at rest. An empty scene stands in for the planet screen.
class GalaxyGame : public Game {
public:
    struct PlanetScreen : IFScene {};

    explicit GalaxyGame(const Save& save)
        : Game(save, {.adjust = [](Settings&, Screens& screens) { screens.add<PlanetScreen>(SceneId::UpgradeScene); }})
    {
        awaitScene("GameScene");
        rest();
    }

    FukanLayer& layer() { return object<FukanLayer>("FukanLayer"); }
    MiniLayerObserver& overview() { return object<MiniLayerObserver>("MiniLayerObserver"); }
    GalaxyWorldBase& world() { return *layer().getWorld(); }
    engine::Vector3 worldPosition() { return world().myWorld().position(); }
    int viewedPlanet() { return layer().viewingPlanet() ? layer().viewingPlanet()->_id() : 0; }

    // Longer than any fade or camera move.
    void rest() { frames(28); }
    void tapAndRest(std::string_view path)
    {
        tap(path);
        rest();
    }
    void enterGalaxy(int groupNo)
    {
        const auto miniature = "MiniLayer" + std::to_string(groupNo);
        tap(miniature);
        tap(miniature);
        await("FukanLayer");
        rest();
    }
    void drag(engine::Point by)
    {
        constexpr engine::Point kEmptySky{40, 220};
        press(kEmptySky);
        move(kEmptySky + by);
        release();
        frames(1);
    }
    // Waits until it passes in front of the Sun, which would otherwise take the tap.
    void tapMercury()
    {
        const auto& plane = world().getPlanetByNo(1)->plane();
        awaitThat([&] { return plane.x > 0 && plane.z < -50; });
        tap("solar_system.Mercury");
    }
    void leavePlanetScreen(BackScale view)
    {
        main().back_scaleNo = view;
        sceneController().goBack();
        awaitScene("GameScene");
        rest();
    }
};

}  // namespace velmora::test
