#pragma once

#include "engine/Geometry.h"

namespace velmora {

class BasePlanetMC;
class GalaxyHost;
class GalaxyWorldBase;

// What a galaxy world needs of the layer that shows it. The layer keeps the viewed planet for all its worlds and runs
// the fade that goes with a dive.
class WorldObserver {
public:
    virtual BasePlanetMC* viewingPlanet() const = 0;
    virtual void setViewingPlanet(BasePlanetMC* planet) = 0;
    // The view has come to rest on the viewed planet; the point is where its detail box belongs.
    virtual void cameraMoveEnd(const GalaxyWorldBase& world, engine::Point fromCentre) = 0;
    // The dive into the viewed planet has begun.
    virtual void toDiveFadeout() = 0;
    virtual GalaxyHost& host() const = 0;

protected:
    ~WorldObserver() = default;
};

}  // namespace velmora
