#pragma once

#include "engine/Clip.h"
#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {

// A save of a player who has been in the mine before.
inline Save miner(int digPoints = 0, int aquaJewels = 0, int roseJewels = 0)
{
    return Save{}
        .tutorialDone()
        .mineTutorialDone()
        .set("digg_pt", digPoints)
        .set("last_existCrystals", 1, aquaJewels)
        .set("last_existCrystals", 2, roseJewels);
}

// The game, standing in the mine with no scene beneath it.
class Mine : public Game {
public:
    explicit Mine(const Save& save, drive::Options initial = {}) : Game(save, std::move(initial)) { enter(); }

    void enter() { skipTitle(SceneId::ArtifactScene); }

    // Beside the crevice, where no jewel flies.
    void dig(int taps = 1)
    {
        for (int count = 0; count < taps; ++count)
            tap({320, 400});
    }

    engine::Clip& clip(std::string_view path)
    {
        return object<engine::Clip>("ArtifactScene").child<engine::Clip>(path);
    }

    // From the lowest to the topmost.
    const auto& jewels() { return clip("jewelContainer").children(); }

    void swipeTopJewel()
    {
        press({320, 900});
        move(jewels().back()->position());
        release();
    }

    int storedJewels(int kind) { return static_cast<int>(storedNumber("last_existCrystals", kind)); }
    int storedJewels() { return storedJewels(1) + storedJewels(2); }
};

}  // namespace velmora::test
