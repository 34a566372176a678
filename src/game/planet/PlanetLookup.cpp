/*
 * Chooses between two families of calls for each question about a planet: those for special
 * planets take the group alone, those for ordinary planets the group and the planet number.
 * Nothing is cached here, so an answer reflects the saved game and the planet at the moment of the
 * call.
 */
#include "game/planet/PlanetLookup.h"

#include "system/Services.h"

namespace velmora {

RankupState rankupStateOf(const PlanetData& planet)
{
    return planet.isSpecial() ? RankupState::None : savedata().getRankupFlg(planet.getMyGroup(), planet.getPlanetNo());
}

bool isAlienAnnounced(const PlanetData& planet)
{
    return planet.isSpecial() ? savedata().getNotifiedLivingAlienSpecial(planet.getMyGroup())
                              : savedata().getNotifiedLivingAlien(planet.getMyGroup(), planet.getPlanetNo());
}

// Takes the same branch as isAlienAnnounced, so that the mark is read back from where it was
// written. It does not save the game; Living_pop does that afterwards.
void setAlienAnnounced(const PlanetData& planet)
{
    if (planet.isSpecial())
        savedata().setNotifiedLivingAlienSpecial(planet.getMyGroup());
    else
        savedata().setNotifiedLivingAlien(planet.getMyGroup(), planet.getPlanetNo());
}

// The level is a parameter of its own, which lets Shousai_pop ask for levels the planet has
// already left behind.
engine::Picture planetPicture(const PlanetData& planet, int level)
{
    return planet.isSpecial() ? bitmapDataMaster().getSpPlanet(planet.getMyGroup(), level)
                              : bitmapDataMaster().getPlanet(planet.getMyGroup(), planet.getPlanetNo(), level);
}

engine::Picture alienPicture(const PlanetData& planet)
{
    return planet.isSpecial() ? bitmapDataMaster().getSpAlien(planet.getMyGroup())
                              : bitmapDataMaster().getAlien(planet.getMyGroup(), planet.getPlanetNo());
}

engine::Picture alienEmotionPicture(const PlanetData& planet)
{
    return planet.isSpecial() ? bitmapDataMaster().getSpAlienEmotion(planet.getMyGroup())
                              : bitmapDataMaster().getAlienEmotion(planet.getMyGroup(), planet.getPlanetNo());
}

std::string walkerSymbol(const PlanetData& planet)
{
    return planet.isSpecial() ? Pro::getSpWalkerMcClass(planet.getMyGroup())
                              : Pro::getWalkerMcClass(planet.getMyGroup(), planet.getPlanetNo());
}

std::string accessorySymbol(const PlanetData& planet)
{
    if (planet.getAccessaryLv() < 1)
        return {};
    // Planet 3 of group 2 with accessory level 1 gives "AC_2_3_1"; the special planet of group 1
    // gives "SP_AC_1_1", the name of a clip class.
    const auto galaxy = std::to_string(planet.getMyGroup());
    const auto body =
        planet.isSpecial() ? "SP_AC_" + galaxy : "AC_" + galaxy + "_" + std::to_string(planet.getPlanetNo());
    return body + "_" + std::to_string(planet.getAccessaryLv());
}

PlanetShape shapeOf(const PlanetData& planet)
{
    constexpr PlanetId kGemini{2, 2};
    constexpr PlanetId kBlackHole{4, kSpecialPlanetNo};
    // The slot number is compared, not getPlanetNo, because the black hole is recognised by
    // kSpecialPlanetNo.
    const PlanetId id{planet.getMyGroup(), planet.slotNo()};
    if (id == kGemini)
        return PlanetShape::Twins;
    return id == kBlackHole ? PlanetShape::BlackHole : PlanetShape::Disc;
}

}  // namespace velmora
