#pragma once

#include "system/Services.h"

namespace velmora::test {

// Every planet and special planet of the running game.
inline std::vector<PlanetData*> allBodies()
{
    std::vector<PlanetData*> bodies;
    for (const auto [galaxy, planet] : Pro::planets())
        bodies.push_back(savedata().getPlanetData(galaxy, planet));
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        bodies.push_back(&savedata().getSpecialPlanetData(galaxy));
    return bodies;
}

// In memory only.
inline void setLevel(PlanetData& body, int level)
{
    if (body.isSpecial())
        savedata().setSpPlanetLv(body.getMyGroup(), level);
    else
        savedata().setPlanetLv(body.getMyGroup(), body.getPlanetNo(), level);
    body._reload();
}

}  // namespace velmora::test
