#pragma once

#include "data/JewelMasta.h"
#include "data/SaikutsuTalkMasta.h"
#include "data/ScaleMasta.h"
#include "data/SpPlanetTableData.h"
#include "data/TextMasta.h"

#include <map>
#include <optional>

namespace velmora {

struct PlanetId {
    int groupNo = 0;
    int planetNo = 0;

    bool operator==(const PlanetId&) const = default;
};

// The game's fixed data: the counts and names of galaxies and planets, and the master tables. A table is parsed when it
// is first asked for and then stays at its address for as long as this object lives.
class Pro {
public:
    static constexpr int GROUP_NUM = 4;            // galaxies
    static constexpr int ONE_GROUP_HAVE_NUM = 10;  // planet slots of a galaxy
    static constexpr int SP_PLANET_SHURUI = 5;     // kinds of special planet
    static constexpr int GROUP_1_PLANET_NUM = 9;
    static constexpr int GROUP_2_PLANET_NUM = 5;
    static constexpr int GROUP_3_PLANET_NUM = 5;
    static constexpr int GROUP_4_PLANET_NUM = 0;

    explicit Pro(const engine::Assets& assets) : textMasta_(assets) {}
    Pro(const Pro&) = delete;
    Pro& operator=(const Pro&) = delete;

    // Numbers beyond the last galaxy or slot read as the last. These throw when a master text is missing.
    const PlanetTableData& getPlanetMasta(int groupNo, int planetNo);
    const SpPlanetTableData& getSpecialPlanetMasta(int groupNo);
    const JewelMasta& getJewelMasta();
    const SaikutsuTalkMasta& getSaikutsuTalkMasta();
    const ScaleMasta& getScaleMasta(int row);

    // How many planets the galaxy has, without its special planet.
    static int getExistGroupLimit(int groupNo);
    // Every planet but the special ones, in the order in which they are explored.
    static const std::vector<PlanetId>& planets();
    // The sum of planet levels that the special planet needs for a level; 0 where none is fixed.
    static int getSpLvMustExp(int groupNo, int level);
    static int SunLvupMasta(int level) { return getSpLvMustExp(1, level); }
    static int PolarisLvupMasta(int level) { return getSpLvMustExp(2, level); }
    static int AndromedaLvupMasta(int level) { return getSpLvMustExp(3, level); }
    static int BlackHoleLvupMasta(int level) { return getSpLvMustExp(4, level); }

    // "????" where there is no name.
    static std::string getPlanetName(int groupNo, int planetNo);
    static std::string getPlanetNameKanji(int groupNo, int planetNo) { return getPlanetName(groupNo, planetNo); }
    static std::string getSpecialPlanetName(int groupNo);
    static std::string getSpecialPlanetNameKanji(int groupNo) { return getSpecialPlanetName(groupNo); }
    static std::string getCategolyName(int groupNo);
    // What the bonus of that galaxy's special planet reaches; empty for any other number.
    static std::string getEikyoScaleName(int scaleNo);

    // Virgo is the one planet whose ring lies behind it.
    static bool isRingBehind(PlanetId id) { return id == PlanetId{2, 5}; }
    // 1 or 2: which of the two tap sounds the alien makes.
    static int getCharTapSoundNo(int groupNo, int planetNo);
    static int getSpCharTapSound(int groupNo);
    // The name of the library symbol of the aliens that walk round the planet.
    static std::string getWalkerMcClass(int groupNo, int planetNo);
    static std::string getSpWalkerMcClass(int groupNo);

private:
    MasterRows readTable(const std::string& name, int firstRow) const;
    MasterRow readLines(const std::string& name) const;

    TextMasta textMasta_;
    std::map<std::pair<int, int>, PlanetTableData> planetMasta_;
    std::map<int, SpPlanetTableData> spPlanetMasta_;
    std::optional<JewelMasta> jewelMasta_;
    std::optional<SaikutsuTalkMasta> saikutsuMasta_;
    std::vector<ScaleMasta> scaleMastas_;
};

}  // namespace velmora
