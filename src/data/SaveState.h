#pragma once

#include "data/Pro.h"
#include "data/Rules.h"

#include <array>

namespace engine {
class Store;
}

namespace velmora {

// Indexed by galaxy and by planet number, so entry 0 of each stays unused.
template <class T>
using PerGalaxy = std::array<T, Pro::GROUP_NUM + 1>;
template <class T>
using PerPlanet = PerGalaxy<std::array<T, Pro::ONE_GROUP_HAVE_NUM + 1>>;

// The last kind of jewel. Kinds count from 1, and entry 0 of a count by kind stays 0.
inline constexpr int CRYSTAL_PATTERN = 2;
using JewelCounts = std::array<int, CRYSTAL_PATTERN + 1>;

// The values of the saved game, each under the name of its key in the store and with its value at the first start.
// Nothing in a store is trusted: whatever it holds, reading gives a state on which the game can run.
struct SaveState {
    static constexpr double kStartingStars = 500;

    bool tutorialFinishFlg = false;
    double money = kStartingStars * GameBairitsu;
    int crystal = 0;
    double last_reflactionTime = 0;
    JewelCounts last_existCrystals{};
    PerPlanet<int> planetLvs{};
    PerGalaxy<int> sp_planetLvs{0, 1};
    PerPlanet<double> planetProductTimeStamp{};
    PerPlanet<ExploreState> planetConstructedFlg{};
    PerPlanet<double> planetConstructStartTime{};
    PerPlanet<bool> livingAlienNotifyFlg{};
    PerGalaxy<bool> livingAlienSpNotifyFlg{};
    PerPlanet<int> viewedFlg{};
    PerPlanet<RankupState> planetRankupStatFlg{};
    PerPlanet<double> planetRankupStatTimeStamp{};
    PerGalaxy<bool> group_kaihouFlgs{false, true};
    PerGalaxy<bool> findGalaxyFlgs{false, true};
    int crystalLv = 1;
    int crystalExp = 0;
    int digg_pt = 0;
    bool saikutsuTutorialFlg = false;

    static SaveState firstStart(double now);
    // Keeps every usable entry, gives the others their values of the first start and brings all into their ranges.
    static SaveState read(const engine::Store& store, Pro& pro, double now);

    // Neither flushes.
    void write(engine::Store& store) const;
    void writeAbsentKeys(engine::Store& store) const;
};

}  // namespace velmora
