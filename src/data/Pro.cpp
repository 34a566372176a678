/*
 * Answers questions about galaxies and planets from a fixed table and from master texts that are
 * parsed on first use. Lookups of names and counts go through numbered, which turns a number out
 * of range into a default entry. The getters of planet masters clamp high numbers instead, build
 * each object once and hand out a reference to the stored one, so the stores must keep their
 * entries in place.
 */
#include "data/Pro.h"

#include <array>

namespace velmora {
namespace {

constexpr auto kUnknownName = "????";

// The zero and null defaults matter: shorter lists of planets and needs leave the rest of their
// arrays so, and the lookups rely on it.
struct Galaxy {
    const char* name = kUnknownName;
    const char* specialPlanet = kUnknownName;
    int planetCount = 0;
    std::array<const char*, Pro::ONE_GROUP_HAVE_NUM> planets{};
    std::array<int, 10> levelNeeds{};  // of the special planet, from level 1
};

constexpr std::array kGalaxies{
    Galaxy{"은하수 은하",
           "태양",
           Pro::GROUP_1_PLANET_NUM,
           {"수성", "금성", "지구", "달", "화성", "목성", "토성", "천왕성", "해왕성"},
           {0, 5, 10, 20, 35, 45, 60, 65, 75, 85}},
    Galaxy{"겨울과 봄의 은하",
           "북극성",
           Pro::GROUP_2_PLANET_NUM,
           {"오리온자리", "쌍둥이자리", "사자자리", "큰개자리", "처녀자리"},
           {1, 5, 15, 25, 40}},
    Galaxy{"여름과 가을의 은하",
           "안드로메다자리",
           Pro::GROUP_3_PLANET_NUM,
           {"전갈자리", "독수리자리", "거문고자리", "백조자리", "페가수스자리"},
           {1, 5, 15, 25, 40}},
    Galaxy{"우주의 끝", "블랙홀", Pro::GROUP_4_PLANET_NUM, {"블랙홀"}, {60, 100, 140, 160, 180}},
    Galaxy{"우주의 끝"},
};

// The entry of a number that counts from 1, or a default one.
template <class Entry, std::size_t size>
Entry numbered(const std::array<Entry, size>& entries, int number)
{
    // Returned by value, so calls can be nested: an unknown galaxy gives a default Galaxy, whose
    // arrays give null or 0 in turn.
    return number >= 1 && number <= std::ssize(entries) ? entries[number - 1] : Entry{};
}

std::string planetSuffix(int groupNo, int planetNo)
{
    return std::to_string(groupNo) + "_" + std::to_string(planetNo);
}

}  // namespace

const PlanetTableData& Pro::getPlanetMasta(int groupNo, int planetNo)
{
    groupNo = std::min(groupNo, GROUP_NUM);
    planetNo = std::min(planetNo, ONE_GROUP_HAVE_NUM);
    const std::pair key{groupNo, planetNo};
    // The check comes before try_emplace, whose arguments would otherwise read and parse the texts
    // on every call.
    if (!planetMasta_.contains(key)) {
        const auto suffix = planetSuffix(groupNo, planetNo);
        // The table starts at row 0, which is level 0, while readLines puts an empty entry before
        // the details so that they count from 1.
        planetMasta_.try_emplace(key, getPlanetName(groupNo, planetNo), groupNo, planetNo,
                                 readTable("planetMasta" + suffix, 0), readLines("planetDetailMasta" + suffix));
    }
    return planetMasta_.at(key);
}

const SpPlanetTableData& Pro::getSpecialPlanetMasta(int groupNo)
{
    groupNo = std::min(groupNo, GROUP_NUM);
    if (!spPlanetMasta_.contains(groupNo)) {
        const auto suffix = std::to_string(groupNo);
        spPlanetMasta_.try_emplace(groupNo, getSpecialPlanetName(groupNo), groupNo,
                                   readTable("SpPlanetMasta" + suffix, 0), readLines("SpPlanetDetailMasta" + suffix),
                                   readTable("SpPlanetExtendMasta" + suffix, 0));
    }
    return spPlanetMasta_.at(groupNo);
}

const JewelMasta& Pro::getJewelMasta()
{
    return jewelMasta_ ? *jewelMasta_ : jewelMasta_.emplace(readTable("jewelMasta", 1));
}

const SaikutsuTalkMasta& Pro::getSaikutsuTalkMasta()
{
    return saikutsuMasta_ ? *saikutsuMasta_ : saikutsuMasta_.emplace(readTable("saikutsuTalkMasta", 1));
}

const ScaleMasta& Pro::getScaleMasta(int row)
{
    if (scaleMastas_.empty()) {
        for (const auto& cells : readTable("scaleMasta", 0))
            scaleMastas_.emplace_back(cells);
    }
    // With 8 rows, row 0 gives index 0 and row 12 gives index 7. An empty table makes the index
    // wrap round, and at throws.
    return scaleMastas_.at(std::min<std::size_t>(std::max(row, 1), scaleMastas_.size()) - 1);
}

int Pro::getExistGroupLimit(int groupNo)
{
    return numbered(kGalaxies, groupNo).planetCount;
}

const std::vector<PlanetId>& Pro::planets()
{
    // Built once, by galaxy and then by planet; planetToExplore takes the first match in this
    // order.
    static const auto all = [] {
        std::vector<PlanetId> ids;
        for (int groupNo = 1; groupNo <= GROUP_NUM; ++groupNo) {
            for (int planetNo = 1; planetNo <= getExistGroupLimit(groupNo); ++planetNo)
                ids.push_back({groupNo, planetNo});
        }
        return ids;
    }();
    return all;
}

int Pro::getSpLvMustExp(int groupNo, int level)
{
    // Galaxy 1 needs 10 for level 3. A level outside the table gives 0, which is also the need of
    // that galaxy's first level, so 0 does not tell whether a level exists.
    return numbered(numbered(kGalaxies, groupNo).levelNeeds, level);
}

std::string Pro::getPlanetName(int groupNo, int planetNo)
{
    const char* name = numbered(numbered(kGalaxies, groupNo).planets, planetNo);
    return name ? name : kUnknownName;
}

std::string Pro::getSpecialPlanetName(int groupNo)
{
    return numbered(kGalaxies, groupNo).specialPlanet;
}

std::string Pro::getCategolyName(int groupNo)
{
    return numbered(kGalaxies, groupNo).name;
}

std::string Pro::getEikyoScaleName(int scaleNo)
{
    if (scaleNo < 1 || scaleNo > GROUP_NUM)
        return {};
    return scaleNo == GROUP_NUM ? "모든 은하" : getCategolyName(scaleNo);
}

int Pro::getCharTapSoundNo(int groupNo, int planetNo)
{
    const bool evenPlanet = planetNo >= 1 && planetNo <= getExistGroupLimit(groupNo) && planetNo % 2 == 0;
    return evenPlanet || groupNo == GROUP_NUM ? 2 : 1;
}

int Pro::getSpCharTapSound(int groupNo)
{
    return groupNo == 2 || groupNo == 4 ? 2 : 1;
}

std::string Pro::getWalkerMcClass(int groupNo, int planetNo)
{
    constexpr int kLastGalaxyWithPlanets = 3;
    // Galaxies past the third borrow its classes: galaxy 4, planet 1 gives "Walk_3_1".
    return "Walk_" + planetSuffix(std::min(groupNo, kLastGalaxyWithPlanets), planetNo);
}

std::string Pro::getSpWalkerMcClass(int groupNo)
{
    return "SPWalk_" + std::to_string(std::min(groupNo, GROUP_NUM));
}

MasterRows Pro::readTable(const std::string& name, int firstRow) const
{
    // The default first cell leaves column 0 empty, so the masters' columns count from 1.
    return MyUtil::textFieldToArrayArray(textMasta_.field(name), ',', firstRow);
}

MasterRow Pro::readLines(const std::string& name) const
{
    return MyUtil::textFieldToArray(textMasta_.field(name), '\r');
}

}  // namespace velmora
