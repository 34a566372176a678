#pragma once

#include "data/Rules.h"
#include "engine/Picture.h"

#include <string>

// What the saved game and the library hold for a planet object. Ordinary and special planets are filed apart in both;
// these functions answer for either kind.
namespace velmora {

class PlanetData;

// Always `None` for a special planet, whose number would otherwise be taken for an ordinary planet's.
RankupState rankupStateOf(const PlanetData& planet);
bool isAlienAnnounced(const PlanetData& planet);
void setAlienAnnounced(const PlanetData& planet);

engine::Picture planetPicture(const PlanetData& planet, int level);
engine::Picture alienPicture(const PlanetData& planet);
engine::Picture alienEmotionPicture(const PlanetData& planet);
std::string walkerSymbol(const PlanetData& planet);
// Empty at a level without an accessory.
std::string accessorySymbol(const PlanetData& planet);

// The outline that auras, falling stars and walkers follow.
enum class PlanetShape { Disc, Twins, BlackHole };
PlanetShape shapeOf(const PlanetData& planet);

}  // namespace velmora
