/*
 * Carries out purchases, collections and level changes as sequences of writes to the save,
 * followed by a reload of the planet object concerned. An exploration or a construction is a pair
 * of calls: a start that pays and stamps the time, and a finish that sets the level. Neither
 * finish checks the timer, so the caller decides when it is due.
 */
#include "data/Moves.h"

#include <cmath>

namespace velmora::moves {
namespace {

void emptyStorage(Savedata& savedata, PlanetData& planet)
{
    savedata.setProductLastTimeStamp(planet.getMyGroup(), planet.getPlanetNo(), savedata.now());
    // The reload must follow the new stamp, or the planet object would keep showing the old
    // amount.
    planet._reload();
}

bool allPlanetsFound(const Savedata& savedata, int groupNo)
{
    return std::ranges::all_of(Pro::planets(), [&](PlanetId id) {
        return id.groupNo != groupNo || savedata.getConstructedFlg(id.groupNo, id.planetNo) == ExploreState::Found;
    });
}

PlanetData* search_next_planet(Savedata& savedata)
{
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM && savedata.getFindGalaxyFlg(groupNo); ++groupNo) {
        int planetNo = 1;
        // The walk ends only at a state other than Found, so getConstructedFlg has to give one for
        // the number after the last planet.
        while (savedata.getConstructedFlg(groupNo, planetNo) == ExploreState::Found)
            ++planetNo;
        // A planet without a master table is passed over with the rest of its galaxy.
        if (savedata.getConstructedFlg(groupNo, planetNo) == ExploreState::NotBegun) {
            if (auto* planet = savedata.getPlanetData(groupNo, planetNo))
                return planet;
        }
    }
    return nullptr;
}

}  // namespace

double withBonus(const Savedata& savedata, int groupNo, double amount)
{
    return std::floor(amount * savedata.getBonus(groupNo));
}

double collect(Savedata& savedata, PlanetData& planet)
{
    if (planet.isSpecial())
        return 0;
    // Read before the storage is emptied, because the reload there sets the product back. 15 stars
    // at a bonus of 1.1 give 16.
    const double stars = withBonus(savedata, planet.getMyGroup(), planet.getNowProduct());
    savedata.setMoney(savedata.money() + stars);
    emptyStorage(savedata, planet);
    return stars;
}

PlanetData* planetToExplore(Savedata& savedata)
{
    // An exploration under way comes first, so no new one is proposed beside it. The result may be
    // null.
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (savedata.getConstructedFlg(groupNo, planetNo) == ExploreState::Exploring)
            return savedata.getPlanetData(groupNo, planetNo);
    }
    return search_next_planet(savedata);
}

bool startExploration(Savedata& savedata, PlanetData& planet)
{
    // The planet's exploration must not have begun: its state is not checked, and a second call
    // pays again and restarts the timer.
    const double price = planet.getUpgradeCost(0);
    if (savedata.money() < price)
        return false;
    savedata.setMoney(savedata.money() - price);
    savedata.setConstructStartTime(planet.getMyGroup(), planet.getPlanetNo(), savedata.now());
    planet._reload();
    return true;
}

void finishExploration(Savedata& savedata, PlanetData& planet)
{
    savedata.setConstructComplete(planet.getMyGroup(), planet.getPlanetNo());
    // A save that lost its exploration states keeps its levels.
    savedata.setPlanetLv(planet.getMyGroup(), planet.getPlanetNo(), std::max(1, planet.getMyLevel()));
    emptyStorage(savedata, planet);
}

bool canStartRankup(const Savedata& savedata, const PlanetData& planet)
{
    const bool found = planet.getMyLevel() >= 1 || planet.getConstructedFlg() == ExploreState::Found;
    // The price is looked up for the saved level, as the default argument would use that of the
    // last reload. A price that is not-a-number fails the comparison, so nothing is started.
    return found && !planet.isSpecial() && !planet.isMaxLv() &&
           savedata.getRankupFlg(planet.getMyGroup(), planet.getPlanetNo()) == RankupState::None &&
           savedata.money() >= planet.getUpgradeCost(planet.getMyLevel());
}

bool startRankup(Savedata& savedata, PlanetData& planet)
{
    if (!canStartRankup(savedata, planet))
        return false;
    savedata.setMoney(savedata.money() - planet.getUpgradeCost(planet.getMyLevel()));
    savedata.setRankupFlg(planet.getMyGroup(), planet.getPlanetNo(), RankupState::Building);
    savedata.setRankupTimeStamp(planet.getMyGroup(), planet.getPlanetNo(), savedata.now());
    planet._reload();
    return true;
}

int skipPrice(const Savedata& savedata, int seconds)
{
    // The cast keeps the division from dropping the remainder before ceil: 61 seconds at 60 a
    // crystal cost 2.
    return toInt(std::ceil(static_cast<double>(seconds) / savedata.getDiamondEffective(savedata.getDiamondLv())));
}

void finishRankup(Savedata& savedata, PlanetData& planet)
{
    const int groupNo = planet.getMyGroup();
    const int planetNo = planet.getPlanetNo();
    savedata.setPlanetLv(groupNo, planetNo, planet.getMyLevel() + 1);
    savedata.setRankupFlg(groupNo, planetNo, RankupState::None);
    savedata.setRankupTimeStamp(groupNo, planetNo, 0);
    // Stars not yet collected are dropped here, so a caller who wants them calls collect first.
    emptyStorage(savedata, planet);
}

bool raiseSpecialPlanet(Savedata& savedata, int groupNo)
{
    const int earned = savedata.calcSpPlanetLv(groupNo);
    if (earned <= savedata.getSpPlanetLv(groupNo))
        return false;
    savedata.setSpPlanetLv(groupNo, earned);
    // The tick never reloads a special planet, so without this call the object would keep its old
    // level.
    savedata.getSpecialPlanetData(groupNo)._reload();
    return true;
}

bool openNextGalaxy(Savedata& savedata)
{
    for (int groupNo = 2; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        if (savedata.getSpPlanetLv(groupNo) < 1 && allPlanetsFound(savedata, groupNo - 1)) {
            savedata.setSpPlanetLv(groupNo, 1);
            savedata.getSpecialPlanetData(groupNo)._reload();
            return true;
        }
    }
    return false;
}

}  // namespace velmora::moves
