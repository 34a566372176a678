#pragma once

#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {

inline constexpr std::string_view kClick = "sound ClickSound";
inline constexpr std::string_view kRefusal = "sound ClickNGSound";
inline constexpr std::string_view kHum = "sound GetSound";
inline constexpr std::string_view kFanfare = "sound UpgradeSound";

// A game past its opening, with the moves that a player makes on a planet's screen.
class PlanetGame : public Game {
public:
    // Enough for a box to fade or the menu to unfold, for a tick of the countdown, and for the flight of stars.
    static constexpr int kFade = 8;
    static constexpr int kTick = 24;
    static constexpr int kFlight = 37;

    explicit PlanetGame(Save save) : Game(save.tutorialDone()) {}
    // Straight onto that planet's screen, with no scene waiting beneath it.
    PlanetGame(Save save, int galaxy, int planet, const drive::Options& device = {}) : Game(save.tutorialDone(), device)
    {
        openPlanet(galaxy, planet);
    }

    void tapAndWait(std::string_view path, int frameCount = kFade)
    {
        tap(path);
        frames(frameCount);
    }

    void buy()
    {
        tapAndWait("LevelUpButton");
        tapAndWait("menu_box.upgrade_btn");
    }

    std::vector<engine::DisplayObject*> walkers()
    {
        std::vector<engine::DisplayObject*> seen;
        const auto& container = object<engine::Container>("UpgradeScene").child<engine::Container>("walkersContainer");
        for (const auto& walker : container.children()) {
            if (container.visible && walker->visible)
                seen.push_back(walker.get());
        }
        return seen;
    }
};

}  // namespace velmora::test
