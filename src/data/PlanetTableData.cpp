/*
 * Holds a planet's levels as parsed rows and answers a level outside them from one shared empty
 * row, so the getters need no range check of their own.
 */
#include "data/PlanetTableData.h"

#include <algorithm>
#include <cmath>

namespace velmora {

PlanetTableData::Level::Level(const MasterRow& cells)
    : maxProduct(cellInt(cells, 1)), duration(cellInt(cells, 2)), planetSkinNo(cellInt(cells, 3)),
      upgradeCost(cellReal(cells, 4)), talky(cellText(cells, 5)), alienSkinNo(cellInt(cells, 6)),
      constructTime(cellReal(cells, 7)), accessaryLv(cellInt(cells, 8)), ringLv(cellInt(cells, 9)),
      rankupTalk(cellText(cells, 10))
{
}

PlanetTableData::PlanetTableData(std::string name, int groupNo, int planetNo, const MasterRows& rows, MasterRow details)
    : LIMIT_LV(std::max(0, static_cast<int>(rows.size()) - 1)), myName_(std::move(name)), myGroupNo_(groupNo),
      myPlanetNo_(planetNo), levels_(rows.begin(), rows.end()), details_(std::move(details))
{
}

double PlanetTableData::getCreatePerSec(int level) const
{
    // 100 stars over 30 seconds make 3.333, which becomes 333 and then 3.33.
    return std::floor(static_cast<double>(getMaxProduct(level)) / getDuration(level) * 100) / 100;
}

const PlanetTableData::Level& PlanetTableData::row(int level) const
{
    // Static, because some getters hand out references into the row.
    static const Level absent{MasterRow{}};
    return level >= 0 && level < std::ssize(levels_) ? levels_[level] : absent;
}

}  // namespace velmora
