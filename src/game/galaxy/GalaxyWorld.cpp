/*
 * Turns taps and the next and previous commands into camera moves of the base class. A tap on the
 * planet already viewed dives into it, any other tap centres the planet, and taps during a camera
 * move are ignored.
 */
#include "game/galaxy/GalaxyWorld.h"

#include "game/galaxy/BasePlanetMC.h"
#include "system/Services.h"

namespace velmora {

void GalaxyWorld::toNextPlanet()
{
    toNeighbour(&Savedata::getNextPlanetData);
}

void GalaxyWorld::toPrevPlanet()
{
    toNeighbour(&Savedata::getPrevPlanetData);
}

void GalaxyWorld::toNeighbour(PlanetData* (Savedata::*neighbourOf)(int groupNo, int planetNo))
{
    const auto* viewed = viewedPlanet();
    const auto* neighbour = viewed ? (savedata().*neighbourOf)(getLayerNo(), viewed->clip()._id()) : nullptr;
    setViewPlanet(neighbour ? neighbour->slotNo() : kSpecialPlanetNo);
}

void GalaxyWorld::tapPlanet(const WorldPlanet& planet)
{
    if (isMovingCamera())
        return;
    soundMaster().playSE(SoundMaster::SE_CURSOR_MOVE);
    if (&planet == viewedPlanet())
        gotoPlanet();
    else
        moveCamera(planet);
}

bool GalaxyWorld::gotoPlanet()
{
    const auto* viewed = viewedPlanet();
    // `moveCameraDive` throws during a camera move, so that case is turned away here.
    if (!viewed || isMovingCamera())
        return false;
    moveCameraDive(*viewed);
    return true;
}

}  // namespace velmora
