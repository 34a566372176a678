#pragma once

#include "game/galaxy/GalaxyWorldBase.h"

namespace velmora {

class PlanetData;
class Savedata;

// A galaxy world whose planets the player can choose and enter: a tap centres a planet and a second one dives into it.
// Galaxies 2 to 4 are this world with their own layouts.
class GalaxyWorld : public GalaxyWorldBase {
public:
    using GalaxyWorldBase::GalaxyWorldBase;

    // Round the planets that have a level, from the viewed one. Without one, both choose the special planet.
    void toNextPlanet() override;
    void toPrevPlanet() override;
    bool gotoPlanet() override;

private:
    void tapPlanet(const WorldPlanet& planet) override;
    void toNeighbour(PlanetData* (Savedata::*neighbourOf)(int groupNo, int planetNo));
};

}  // namespace velmora
