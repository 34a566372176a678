#pragma once

#include "engine/Clip.h"
#include "game/planet/PlanetLookup.h"

#include <map>

namespace velmora {

// The small aliens that stroll round a planet once its alien has moved in, two for every level. They are made once for
// each planet shown, so a refresh leaves them where they are. Those of the planets that the player may step to next are
// made ahead, a few in a frame but the step's own, for making a whole pool at once would hold up the step.
class Walkers {
public:
    // The container's origin is the planet's centre.
    explicit Walkers(engine::Clip& walkersContainer) : container_(walkersContainer) {}

    void show(const PlanetData& planet);
    // The planets whose walkers to make ahead; none stands for no planet.
    void expect(std::initializer_list<const PlanetData*> planets);
    void walker_loop();
    // Makes a few of the walkers that `expect` asks for.
    void makeSpares();

private:
    struct Walker {
        std::shared_ptr<engine::Clip> clip;  // its rotation is also its angle around the planet
        double mySpeed;                      // degrees a frame
        int twinsNo;
    };

    void setAliens(const PlanetData& planet);
    std::shared_ptr<engine::Clip> takeWalker(const std::string& symbol);
    void setViewAliens(int count);
    engine::Point placeOf(const Walker& walker) const;

    engine::Clip& container_;
    std::vector<Walker> walkers_;
    const PlanetData* home_ = nullptr;
    std::vector<std::string> expected_;
    std::map<std::string, std::vector<std::shared_ptr<engine::Clip>>, std::less<>> spares_;  // by symbol
    PlanetShape shape_ = PlanetShape::Disc;
    bool hasJustStepped_ = false;
};

}  // namespace velmora
