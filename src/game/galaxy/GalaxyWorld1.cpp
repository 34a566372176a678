#include "game/galaxy/GalaxyWorld1.h"

#include "data/Rules.h"

#include <algorithm>

namespace velmora {
namespace {

// The frames of quiet between two eruptions of a flare, from level 1 on. Higher levels keep the last.
constexpr std::array kFlarePeriods{200, 150, 130, 100, 75};
// How much of its period each flare has behind it at a new level, so that the two take turns.
constexpr std::array<int, Sun::kFlares> kHeadStartPercent{70, 20};

}  // namespace

GalaxyWorld1::GalaxyWorld1(WorldObserver& observer)
    : GalaxyWorld(1, observer), sunPlanet_(*getPlanetByNo(kSpecialPlanetNo)),
      sun_(dynamic_cast<Sun&>(sunPlanet_.clip())),
      flareEnd_(sun_.animationEnd.connect([this](int flare) { sunPlanet_.animationPlane(flare).visible = false; }))
{
    sun_.flareHolder().stop();
}

void GalaxyWorld1::_start()
{
    GalaxyWorld::_start();
    toAppearUFO();
}

void GalaxyWorld1::play_loop()
{
    GalaxyWorld::play_loop();
    if (isRunning())
        flare_loop();
}

void GalaxyWorld1::flare_loop()
{
    const bool newLevel = std::exchange(flareLevel_, sun_.level()) != sun_.level();
    const int period = kFlarePeriods.at(std::clamp<int>(flareLevel_, 1, kFlarePeriods.size()) - 1);
    for (int flare = 0; flare < Sun::kFlares; ++flare) {
        int& quiet = quietFrames_.at(flare);
        if (newLevel)
            quiet = period * kHeadStartPercent.at(flare) / 100;
        if (!sun_.myAnimationMC().at(flare)->isPlaying() && ++quiet >= period) {
            quiet = 0;
            sun_.erupt(flare);
            sunPlanet_.animationPlane(flare).visible = true;
        }
    }
}

}  // namespace velmora
