#pragma once

#include "drive/Driver.h"

#include <map>

namespace velmora::test {

// A saved game to start from, written as raw store keys: `Save{}.tutorialDone().planet(1, 3, 2).stars(9000)`. What it
// does not name gets the game's own default. Times count back from the driver's default clock.
class Save {
public:
    // Past the first start and the opening tutorial.
    Save& tutorialDone();
    Save& mineTutorialDone() { return set("saikutsuTutorialFlg", 1); }
    Save& stars(double count) { return set("money", count); }
    Save& crystals(int count) { return set("crystal", count); }

    // Found, at that level, and just collected.
    Save& planet(int galaxy, int planet, int level);
    // The planet was last collected that long ago.
    Save& producingFor(int galaxy, int planet, double seconds);
    // Collected so long ago that its storage is full at any level.
    Save& fullStorage(int galaxy, int planet);
    // An exploration, or a level-up's construction, that began that long ago.
    Save& exploringFor(int galaxy, int planet, double seconds);
    Save& buildingFor(int galaxy, int planet, double seconds);
    // The player has been told of the planet's alien.
    Save& alienMet(int galaxy, int planet) { return set("livingAlienNotifyFlg", galaxy, planet, 1); }
    // Above level 0 the galaxy is open, and its dialog has been seen.
    Save& specialLevel(int galaxy, int level);

    // Past both tutorials, with Mercury found and the review invitation answered.
    Save& early() { return tutorialDone().mineTutorialDone().planet(1, 1, 1).set("rev_yudoFlg", 1); }
    // The galaxies up to that one open, with their special planets at level 1 and every planet found at that level.
    Save& galaxiesFound(int lastGalaxy, int level = 1);
    // Every planet found at that level with its alien met, every special planet at its last level, and nothing left
    // that would open by itself.
    Save& wholeUniverse(int level);

    Save& set(const std::string& key, engine::StoreValue value);
    // One entry of a per-galaxy or per-planet key.
    Save& set(const std::string& key, int galaxy, double value);
    Save& set(const std::string& key, int galaxy, int planet, double value);

    void writeTo(const std::filesystem::path& folder) const;

private:
    std::map<std::string, engine::StoreValue> values_;
};

}  // namespace velmora::test
