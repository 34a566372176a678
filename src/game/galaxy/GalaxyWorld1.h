#pragma once

#include "game/galaxy/GalaxyWorld.h"
#include "game/galaxy/Sun.h"

#include <array>

namespace velmora {

// The solar system's world. Beyond what every world does, it sends for the UFO whenever it is shown, and times the
// Sun's flares, which come more often as the Sun's level rises.
class GalaxyWorld1 : public GalaxyWorld {
public:
    explicit GalaxyWorld1(WorldObserver& observer);

    void _start() override;
    void play_loop() override;

private:
    void flare_loop();

    WorldPlanet& sunPlanet_;
    Sun& sun_;
    int flareLevel_ = 0;
    std::array<int, Sun::kFlares> quietFrames_{};
    engine::Connection flareEnd_;
};

}  // namespace velmora
