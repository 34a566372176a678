/*
 * Builds picture names from game numbers and looks them up in the library. The helpers at the top
 * bring numbers into the drawn range and join them with underscores; the methods add a prefix or
 * suffix for the variant wanted. The last galaxy borrows the solar system's planet names but has
 * special pictures of its own. Rings are looked up by their exact numbers, since a missing ring is
 * an ordinary answer.
 */
#include "system/BitmapDataMaster.h"

#include "data/Pro.h"
#include "engine/Library.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kSolarSystem = 1;
constexpr int kLastGalaxy = Pro::GROUP_NUM;

// How many of each are drawn.
constexpr int kSunLevels = 10;
constexpr int kSpecialLevels = 5;
constexpr int kOrbits = 8;
constexpr int kStardusts = 8;
constexpr int kShootingStars = 5;

// Prefix "P" with 1, 3 and 2 gives "P_1_3_2".
std::string numbered(std::string prefix, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        prefix.append("_").append(std::to_string(number));
    return prefix;
}

// Limits only the upper end: where a galaxy's limit is 8, planet 12 becomes 8, while 0 stays 0.
int drawnPlanet(int galaxy, int planet)
{
    return std::min(planet, Pro::getExistGroupLimit(galaxy));
}

std::string planetName(int galaxy, int planet, int level)
{
    // Levels below 1 share the first picture; the upper end is passed on as it is.
    level = std::max(level, 1);
    if (galaxy >= kLastGalaxy)
        return numbered("P", {kSolarSystem, planet, level});
    return numbered("P", {galaxy, drawnPlanet(galaxy, planet), level});
}

std::string specialName(int galaxy, int level)
{
    // The sun has more levels than the other special planets: level 12 becomes 10 in the solar
    // system and 5 elsewhere.
    const int levels = galaxy == kSolarSystem ? kSunLevels : kSpecialLevels;
    return numbered("SP", {std::min(galaxy, kLastGalaxy), std::clamp(level, 1, levels)});
}

std::string ringName(int galaxy, int planet, int ringLevel)
{
    // Nothing is clamped here, because the nearest picture would put a ring on a planet that has
    // none.
    return numbered("P", {galaxy, planet, ringLevel}) + "_RING";
}

std::string alienName(int galaxy, int planet)
{
    // Reached only for emotions, as `getAlien` answers for the last galaxy before asking for a
    // name.
    if (galaxy >= kLastGalaxy)
        return numbered("P", {kSolarSystem, 1});
    // Planet 0 is raised to 1, which `drawnPlanet` alone would not do.
    return numbered("P", {galaxy, std::max(drawnPlanet(galaxy, planet), 1)});
}

std::string specialAlienName(int galaxy)
{
    return numbered("SP", {std::clamp(galaxy, 1, kLastGalaxy)});
}

}  // namespace

engine::Picture BitmapDataMaster::getPlanet(int galaxy, int planet, int level) const
{
    return library_.picture(planetName(galaxy, planet, level));
}

engine::Picture BitmapDataMaster::getMiniPlanet(int galaxy, int planet, int level) const
{
    return library_.picture("M_" + planetName(galaxy, planet, level));
}

engine::Picture BitmapDataMaster::getSpPlanet(int galaxy, int level) const
{
    return library_.picture(specialName(galaxy, level));
}

engine::Picture BitmapDataMaster::getMiniSpPlanet(int galaxy, int level) const
{
    return library_.picture("M_" + specialName(galaxy, level));
}

engine::Picture BitmapDataMaster::getRing(int galaxy, int planet, int ringLevel) const
{
    return library_.findPicture(ringName(galaxy, planet, ringLevel));
}

engine::Picture BitmapDataMaster::getMiniRing(int galaxy, int planet, int ringLevel) const
{
    return library_.findPicture("M_" + ringName(galaxy, planet, ringLevel));
}

engine::Picture BitmapDataMaster::getOrbitLineTop(int orbits) const
{
    // Has no lower bound: 12 orbits give "OB_T_8", but 0 asks for "OB_T_0".
    return library_.picture(numbered("OB_T", {std::min(orbits, kOrbits)}));
}

engine::Picture BitmapDataMaster::getOrbitLineBottom(int orbits) const
{
    return library_.picture(numbered("OB_B", {std::min(orbits, kOrbits)}));
}

engine::Picture BitmapDataMaster::getAlien(int galaxy, int planet) const
{
    return galaxy >= kLastGalaxy ? nullptr : library_.picture(alienName(galaxy, planet) + "_C");
}

engine::Picture BitmapDataMaster::getAlienEmotion(int galaxy, int planet) const
{
    return library_.picture(alienName(galaxy, planet) + "_E");
}

engine::Picture BitmapDataMaster::getSpAlien(int galaxy) const
{
    return library_.picture(specialAlienName(galaxy) + "_C");
}

engine::Picture BitmapDataMaster::getSpAlienEmotion(int galaxy) const
{
    return library_.picture(specialAlienName(galaxy) + "_E");
}

engine::Picture BitmapDataMaster::getStardust(int number) const
{
    return library_.picture(numbered("StarDust", {std::clamp(number, 1, kStardusts)}));
}

engine::Picture BitmapDataMaster::getShootingStarImg(int number) const
{
    return library_.picture(numbered("ShootingStar", {std::clamp(number, 1, kShootingStars)}));
}

}  // namespace velmora
