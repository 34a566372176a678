/*
 * Carries the saved state to and from the store through one list of keys, which reading, writing
 * and filling in absent keys all walk. Reading starts from the first-start values, decodes over
 * them whatever is a number, and then clamps the result, partly against the master tables. Single
 * values are stored as doubles, and arrays as lists that nest as the field does.
 */
#include "data/SaveState.h"

#include "engine/Store.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

using engine::StoreValue;

// A field that is not listed here is neither saved nor loaded. `state` is const when writing and
// mutable when reading.
void forEachKey(auto& state, auto visit)
{
    visit("tutorialFinishFlg", state.tutorialFinishFlg);
    visit("money", state.money);
    visit("crystal", state.crystal);
    visit("last_reflactionTime", state.last_reflactionTime);
    visit("last_existCrystals", state.last_existCrystals);
    visit("planetLvs", state.planetLvs);
    visit("sp_planetLvs", state.sp_planetLvs);
    visit("planetProductTimeStamp", state.planetProductTimeStamp);
    visit("planetConstructedFlg", state.planetConstructedFlg);
    visit("planetConstructStartTime", state.planetConstructStartTime);
    visit("livingAlienNotifyFlg", state.livingAlienNotifyFlg);
    visit("livingAlienSpNotifyFlg", state.livingAlienSpNotifyFlg);
    visit("viewedFlg", state.viewedFlg);
    visit("planetRankupStatFlg", state.planetRankupStatFlg);
    visit("planetRankupStatTimeStamp", state.planetRankupStatTimeStamp);
    visit("group_kaihouFlgs", state.group_kaihouFlgs);
    visit("findGalaxyFlgs", state.findGalaxyFlgs);
    visit("crystalLv", state.crystalLv);
    visit("crystalExp", state.crystalExp);
    visit("digg_pt", state.digg_pt);
    visit("saikutsuTutorialFlg", state.saikutsuTutorialFlg);
}

// Flags and states are stored as their numbers, so RankupState::Finished becomes 2.
template <class T>
StoreValue encode(T field)
{
    return static_cast<double>(field);
}

template <class T, std::size_t size>
StoreValue encode(const std::array<T, size>& field)
{
    StoreValue::List entries;
    entries.reserve(size);
    for (const auto& entry : field)
        entries.push_back(encode(entry));
    return entries;
}

template <class State>
State nearestState(double number, State last)
{
    // The lower end is 0, so a stored -1 reads as NotBegun and not as NoPlanet.
    return static_cast<State>(std::clamp(toInt(number), 0, static_cast<int>(last)));
}

// Leaves the field as it is when the value is no number.
template <class T>
void decode(const StoreValue& value, T& field)
{
    const auto number = value.number();
    if (!number)
        return;
    // A flag is cut to an int first, so 0.5 reads as false.
    if constexpr (std::is_same_v<T, bool>)
        field = toInt(*number) > 0;
    else if constexpr (std::is_same_v<T, int>)
        field = toInt(*number);
    else if constexpr (std::is_same_v<T, ExploreState>)
        field = nearestState(*number, ExploreState::Found);
    else if constexpr (std::is_same_v<T, RankupState>)
        field = nearestState(*number, RankupState::Finished);
    else
        field = *number;
}

// Goes entry by entry, so an unusable one keeps its value while its neighbours are still read.
template <class T, std::size_t size>
void decode(const StoreValue& value, std::array<T, size>& field)
{
    for (std::size_t index = 0; index < size; ++index)
        decode(value[index], field[index]);
}

void limit(int& value, int highest)
{
    value = std::clamp(value, 0, highest);
}

void limitPlanet(SaveState& state, Pro& pro, int groupNo, int planetNo)
{
    int& level = state.planetLvs[groupNo][planetNo];
    // Only the tables of planets that have a level are parsed at start-up.
    const bool hasLevel = level > 0 && planetNo >= 1 && planetNo <= Pro::getExistGroupLimit(groupNo);
    // A limit of 0 wipes negative levels and those stored in entry 0 or beyond the galaxy's
    // planets.
    const int lastLevel = hasLevel ? pro.getPlanetMasta(groupNo, planetNo).LIMIT_LV : 0;
    limit(level, lastLevel);
    // Applying a construction at the last level would lead beyond the table.
    if (hasLevel && level == lastLevel)
        state.planetRankupStatFlg[groupNo][planetNo] = RankupState::None;
}

void limitMine(SaveState& state, const JewelMasta& levels)
{
    limit(state.crystal, kCrystalCap);
    // The outer max keeps the level at 1 or more even if the table's limit were lower, a case in
    // which std::clamp would be undefined.
    state.crystalLv = std::max(1, std::min(state.crystalLv, levels.getLimitLv()));
    // The next jewel adds one more.
    limit(state.crystalExp, std::numeric_limits<int>::max() - 1);
    limit(state.digg_pt, DIGG_LIMIT_POINT - 1);

    // Cleared before the loop, so that the unused entry takes none of the room.
    state.last_existCrystals[0] = 0;
    int room = MAX_EXIST_NUM;
    for (int& count : state.last_existCrystals) {
        // Earlier kinds go first: stored counts of 20 and 15 become 20 and 10.
        limit(count, room);
        room -= count;
    }
}

}  // namespace

SaveState SaveState::firstStart(double now)
{
    SaveState state;
    state.last_reflactionTime = now;
    return state;
}

SaveState SaveState::read(const engine::Store& store, Pro& pro, double now)
{
    SaveState state = firstStart(now);
    forEachKey(state, [&](const char* key, auto& field) { decode(store.get(key), field); });

    state.money = std::clamp(state.money, 0.0, kStarCap);
    limitMine(state, pro.getJewelMasta());
    // Both loops begin at 0 so that the unused entries are brought to level 0 too.
    for (int groupNo = 0; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        limit(state.sp_planetLvs[groupNo], groupNo == 0 ? 0 : pro.getSpecialPlanetMasta(groupNo).LIMIT_LV);
        for (int planetNo = 0; planetNo <= Pro::ONE_GROUP_HAVE_NUM; ++planetNo)
            limitPlanet(state, pro, groupNo, planetNo);
    }
    return state;
}

void SaveState::write(engine::Store& store) const
{
    forEachKey(*this, [&](const char* key, const auto& field) { store.set(key, encode(field)); });
}

void SaveState::writeAbsentKeys(engine::Store& store) const
{
    forEachKey(*this, [&](const char* key, const auto& field) {
        // A present value of the wrong kind is left alone here; reading skips it and the next
        // `write` replaces it.
        if (store.get(key) == StoreValue{})
            store.set(key, encode(field));
    });
}

}  // namespace velmora
