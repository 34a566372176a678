/*
 * Copies levels, currencies and construction states out of the save into a SaveState and compares
 * them with the copy from the previous call. Spending is worked out from the state changes
 * themselves: whatever was begun in between sets how far the stars may fall. The first check to
 * fail throws, with the new copy already stored.
 */
#include "play/abuse/Auditor.h"

#include "data/Savedata.h"

#include <stdexcept>
#include <utility>

namespace velmora::test {
namespace {

SaveState progressOf(const Savedata& savedata)
{
    SaveState state;
    state.money = savedata.money();
    state.crystal = savedata.crystal();
    state.crystalLv = savedata.getDiamondLv();
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        state.sp_planetLvs[galaxy] = savedata.getSpPlanetLv(galaxy);
    for (const auto [galaxy, planet] : Pro::planets()) {
        state.planetLvs[galaxy][planet] = savedata.getPlanetLv(galaxy, planet);
        state.planetConstructedFlg[galaxy][planet] = savedata.getConstructedFlg(galaxy, planet);
        state.planetRankupStatFlg[galaxy][planet] = savedata.getRankupFlg(galaxy, planet);
        state.planetRankupStatTimeStamp[galaxy][planet] = savedata.getRankupTimeStamp(galaxy, planet);
    }
    return state;
}

template <class T>
void requireNoFall(const char* what, T least, T value)
{
    if (value < least) {
        throw std::runtime_error{std::string{what} + " fell to " + std::to_string(static_cast<double>(value)) +
                                 ", below " + std::to_string(static_cast<double>(least))};
    }
}

}  // namespace

void Auditor::audit(Savedata& savedata)
{
    const auto now = progressOf(savedata);
    // The first call has no earlier copy, so it compares the new one with itself.
    const auto before = std::exchange(last_, now).value_or(now);

    double prices = 0;
    bool skipped = false;
    for (const auto [galaxy, planet] : Pro::planets()) {
        const auto change = [&, galaxy = galaxy, planet = planet](auto SaveState::*key) {
            return std::pair{(before.*key)[galaxy][planet], (now.*key)[galaxy][planet]};
        };
        const auto [oldLevel, level] = change(&SaveState::planetLvs);
        const auto [oldSearch, search] = change(&SaveState::planetConstructedFlg);
        const auto [oldWork, work] = change(&SaveState::planetRankupStatFlg);
        const auto [oldStamp, stamp] = change(&SaveState::planetRankupStatTimeStamp);
        requireNoFall("a planet's level", oldLevel, level);
        requireNoFall("an exploration's state", oldSearch, search);
        // Finishing a construction may reset its state, so a fall counts only while the level
        // stands still: Building back to None passes if the level went from 3 to 4.
        if (level == oldLevel)
            requireNoFall("a construction's state", oldWork, work);

        if (oldSearch == ExploreState::NotBegun && search != oldSearch)
            prices += savedata.getPlanetData(galaxy, planet)->getUpgradeCost(0);
        // Priced at the level before the change. With 500 stars before and a cost of 120, the
        // check below accepts 380 or more.
        if (oldWork == RankupState::None && work != oldWork)
            prices += savedata.getPlanetData(galaxy, planet)->getUpgradeCost(oldLevel);
        // A running construction whose time stamp drops to zero counts as skipped, and one such
        // planet lifts the crystal check for the whole call.
        skipped = skipped || (oldWork == RankupState::Building && oldStamp != 0 && stamp == 0);
    }
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        requireNoFall("a special planet's level", before.sp_planetLvs[galaxy], now.sp_planetLvs[galaxy]);
    requireNoFall("the mine's level", before.crystalLv, now.crystalLv);
    requireNoFall("the stars", before.money - prices, now.money);
    if (!skipped)
        requireNoFall("the crystals", before.crystal, now.crystal);
}

}  // namespace velmora::test
