/*
 * Builds a saved game as a map from store keys to values and writes it out through the game's file
 * store. The named steps all end in the three setters, so a later step overwrites what an earlier
 * one put under the same key or entry. Per-galaxy and per-planet lists are made at full size,
 * filled with zeros, when an entry is first set.
 */
#include "play/support/Save.h"

#include "data/Pro.h"
#include "host/FileStore.h"

namespace velmora::test {

using engine::StoreValue;

namespace {

// Galaxies and planets index these lists by their own numbers, so the sizes allow galaxies up to 4
// and planets up to 10. A higher number makes at() throw.
constexpr std::size_t kGalaxyEntries = 5;
constexpr std::size_t kPlanetEntries = 11;

double stampBefore(double seconds)
{
    // The clock counts milliseconds: 10 seconds ago is the default clock less 10,000.
    return drive::kDefaultClock - seconds * 1000;
}

// The list, or one of `size` times `filler` where there is none yet.
StoreValue::List entriesOf(const StoreValue& value, std::size_t size, const StoreValue& filler)
{
    return value.list() ? *value.list() : StoreValue::List(size, filler);
}

}  // namespace

Save& Save::tutorialDone()
{
    return set("ini", 1).set("op", 1).set("tutorialFinishFlg", 1);
}

Save& Save::planet(int galaxy, int planet, int level)
{
    // The same flag holds 1 while an exploration runs, as exploringFor sets it.
    constexpr int kFound = 2;
    return set("planetLvs", galaxy, planet, level)
        .set("planetConstructedFlg", galaxy, planet, kFound)
        .producingFor(galaxy, planet, 0);
}

Save& Save::producingFor(int galaxy, int planet, double seconds)
{
    return set("planetProductTimeStamp", galaxy, planet, stampBefore(seconds));
}

Save& Save::fullStorage(int galaxy, int planet)
{
    constexpr double kMonth = 30 * 24 * 3600;
    return producingFor(galaxy, planet, kMonth);
}

Save& Save::exploringFor(int galaxy, int planet, double seconds)
{
    return set("planetConstructedFlg", galaxy, planet, 1)
        .set("planetConstructStartTime", galaxy, planet, stampBefore(seconds));
}

Save& Save::buildingFor(int galaxy, int planet, double seconds)
{
    return set("planetRankupStatFlg", galaxy, planet, 1)
        .set("planetRankupStatTimeStamp", galaxy, planet, stampBefore(seconds));
}

// The first special level set creates a list of zeros, which would leave galaxy 1 closed. With
// specialLevel(3, 1) alone, galaxy 1 therefore gets level 1 and its flag first. If galaxy 1 is the
// one asked for, the last line overwrites that default.
Save& Save::specialLevel(int galaxy, int level)
{
    // The first galaxy is open from the first start on.
    if (!values_.contains("sp_planetLvs"))
        set("sp_planetLvs", 1, 1).set("findGalaxyFlgs", 1, 1);
    return set("sp_planetLvs", galaxy, level).set("findGalaxyFlgs", galaxy, level > 0 ? 1 : 0);
}

Save& Save::galaxiesFound(int lastGalaxy, int level)
{
    for (const auto [galaxy, number] : Pro::planets()) {
        if (galaxy <= lastGalaxy)
            planet(galaxy, number, level).specialLevel(galaxy, 1);
    }
    return *this;
}

Save& Save::wholeUniverse(int level)
{
    // This puts planet 1 of galaxy 1 at level 1, so it must come before the loop that raises every
    // planet to the given level.
    early();
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        specialLevel(galaxy, galaxy == 1 ? 10 : 5).set("livingAlienSpNotifyFlg", galaxy, 1);
    for (const auto [galaxy, number] : Pro::planets())
        planet(galaxy, number, level).alienMet(galaxy, number);
    return *this;
}

Save& Save::set(const std::string& key, StoreValue value)
{
    values_[key] = std::move(value);
    return *this;
}

Save& Save::set(const std::string& key, int galaxy, double value)
{
    auto entries = entriesOf(values_[key], kGalaxyEntries, 0);
    entries.at(galaxy) = value;
    return set(key, std::move(entries));
}

Save& Save::set(const std::string& key, int galaxy, int planet, double value)
{
    // For galaxy 1, planet 3 and value 2, a missing key becomes 5 rows of 11 zeros, and entry 3 of
    // row 1 becomes 2. Rows and row are copies, so the changed row is put back before the whole
    // list is stored.
    auto rows = entriesOf(values_[key], kGalaxyEntries, entriesOf({}, kPlanetEntries, 0));
    auto row = entriesOf(rows.at(galaxy), kPlanetEntries, 0);
    row.at(planet) = value;
    rows[galaxy] = std::move(row);
    return set(key, std::move(rows));
}

void Save::writeTo(const std::filesystem::path& folder) const
{
    // An empty save leaves the folder untouched, so the game finds no store file from it.
    if (values_.empty())
        return;
    host::FileStore store{folder, host::Durability::Kill};
    for (const auto& [key, value] : values_)
        store.set(key, value);
    store.flush();
}

}  // namespace velmora::test
