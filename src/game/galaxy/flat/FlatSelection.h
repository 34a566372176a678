#pragma once

#include "engine/Clip.h"

namespace velmora {

class BasePlanetMC;
class FlatPlanets;
class PlanetLayer;
class WorldObserver;

// Choosing a planet in the flat view: the lock-on mark, the neighbours of the viewed planet, and what a tap does. The
// viewed planet belongs to the observer; without one there are no neighbours and taps do nothing.
class FlatSelection {
public:
    FlatSelection(PlanetLayer& layer, const FlatPlanets& planets);

    WorldObserver* myObserver = nullptr;

    // None takes the mark away; a planet of another layer changes nothing.
    void setMarker(const BasePlanetMC* planet);
    void disposeMarker();
    const engine::Clip& lockonMC() const { return *mark_; }
    // The mark follows the viewed planet.
    void play_loop();

    // These go round the planets that have a level, by number, with the centre planet between the last and the first.
    BasePlanetMC* getNextPlanet() const;
    BasePlanetMC* getPrevPlanet() const;
    BasePlanetMC* getMaxNoPlanet() const;
    BasePlanetMC* getMinNoPlanet() const;

    // A first tap views the planet; another ends its exploration if the time is up.
    void toUpgrade(BasePlanetMC* planet);
    // Opens the viewed planet's screen.
    void _tap_decide() const;

private:
    BasePlanetMC* viewed() const;
    bool isHere(const BasePlanetMC* planet) const;
    BasePlanetMC* numbered(int planetNo) const;
    BasePlanetMC* neighbour(int planetNo, int direction) const;

    PlanetLayer& layer_;
    const FlatPlanets& planets_;
    std::shared_ptr<engine::Clip> mark_;
};

}  // namespace velmora
