#pragma once

#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {

// A game that stands in the exploration screen, entered from the main screen.
class Cockpit : public Game {
public:
    explicit Cockpit(Save save = {}, drive::Options initial = {}) : Game(save.tutorialDone(), std::move(initial))
    {
        enter();
    }

    // From the title, without waiting for it to end.
    void enter()
    {
        skipTitle();
        sceneController().addScene(SceneId::ShopScene, false);
        awaitScene("ShopScene");
        log();
    }

    void awaitStill(std::string_view clip)
    {
        awaitThat([&] { return shown(clip) && !object<engine::Clip>(clip).isPlaying(); }, clip);
    }

    void boost(int taps)
    {
        for (int i = 0; i < taps; ++i)
            tap("buttonMC");
    }
};

// Mercury's exploration ran out while the player was away.
inline Save arrived()
{
    return Save{}.exploringFor(1, 1, 3600);
}

// An exploration that has just begun and lasts for the whole of a test.
inline Save longFlight()
{
    return Save{}.exploringFor(1, 9, 0);
}

}  // namespace velmora::test
