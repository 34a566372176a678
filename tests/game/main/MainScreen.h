#pragma once

#include "play/support/Game.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {

// Every planet of the first galaxies found at that level, and the Sun at the level that they have earned it.
Save galaxiesFound(int galaxies, int planetLevel = 1);

// The game on its main screen, at rest. The screens around it are empty stand-ins.
class MainScreen : public Game {
public:
    explicit MainScreen(const Save& save = Save{}.early(), drive::Options initial = {});

    // Through the title, after a launch.
    void enter();
    // Long enough for a camera move or a fade to end.
    void settle() { frames(30); }
    // Taps the next button so many times, waiting for the camera each time. The first step reaches the special planet.
    void step(int times = 1);
    // From the overview, by the console.
    void warpInto(int galaxy);
    // From the screen that was pushed over this one.
    void comeBack(BackScale view = BackScale::None);
};

}  // namespace velmora::test
