#pragma once

#include "engine/Clip.h"
#include "game/planet/PlanetLookup.h"

namespace velmora {

// The small aliens that stroll round a planet once its alien has moved in, two for every level. They are made once for
// each planet shown, so a refresh leaves them where they are.
class Walkers {
public:
    // The container's origin is the planet's centre.
    explicit Walkers(engine::Clip& walkersContainer) : container_(walkersContainer) {}

    void show(const PlanetData& planet);
    void walker_loop();

private:
    struct Walker {
        std::shared_ptr<engine::Clip> clip;  // its rotation is also its angle around the planet
        double mySpeed;                      // degrees a frame
        int twinsNo;
    };

    void setAliens(const PlanetData& planet);
    void setViewAliens(int count);
    engine::Point placeOf(const Walker& walker) const;

    engine::Clip& container_;
    std::vector<Walker> walkers_;
    const PlanetData* home_ = nullptr;
    PlanetShape shape_ = PlanetShape::Disc;
};

}  // namespace velmora
