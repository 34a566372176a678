#pragma once

#include "engine/Picture.h"

namespace engine {
class Library;
}

namespace velmora {

// Finds the library's numbered pictures: planets, rings, aliens, orbits and star dust. Numbers beyond what is drawn
// give the nearest picture. A picture that is missing all the same is an error, unless a lookup says otherwise.
class BitmapDataMaster {
public:
    explicit BitmapDataMaster(const engine::Library& library) : library_(library) {}

    engine::Picture getPlanet(int galaxy, int planet, int level) const;
    engine::Picture getMiniPlanet(int galaxy, int planet, int level) const;
    engine::Picture getSpPlanet(int galaxy, int level) const;
    engine::Picture getMiniSpPlanet(int galaxy, int level) const;
    // None for a planet that has no ring at that ring level.
    engine::Picture getRing(int galaxy, int planet, int ringLevel) const;
    engine::Picture getMiniRing(int galaxy, int planet, int ringLevel) const;

    // The halves of the solar system's first `orbits` orbits.
    engine::Picture getOrbitLineTop(int orbits) const;
    engine::Picture getOrbitLineBottom(int orbits) const;

    // None in the last galaxy, which has no planets.
    engine::Picture getAlien(int galaxy, int planet) const;
    engine::Picture getAlienEmotion(int galaxy, int planet) const;
    engine::Picture getSpAlien(int galaxy) const;
    engine::Picture getSpAlienEmotion(int galaxy) const;

    engine::Picture getStardust(int number) const;
    engine::Picture getShootingStarImg(int number) const;

private:
    const engine::Library& library_;
};

}  // namespace velmora
