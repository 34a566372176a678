/*
 * Keeps the bonus rows of a special planet beside the base table and reads a level's bonus from
 * them.
 */
#include "data/SpPlanetTableData.h"

#include <stdexcept>

namespace velmora {

SpPlanetTableData::SpPlanetTableData(std::string name, int groupNo, const MasterRows& rows, MasterRow details,
                                     MasterRows extension)
    : PlanetTableData(std::move(name), groupNo, groupNo, rows, std::move(details)), extension_(std::move(extension))
{
}

double SpPlanetTableData::getBonus(int level) const
{
    constexpr int kBonusColumn = 2;
    // `LIMIT_LV` itself passes; the level then picks its row unshifted.
    if (level > LIMIT_LV)
        throw std::out_of_range("最大Lvをオーバーしています");
    return cellReal(extension_.at(level), kBonusColumn);
}

}  // namespace velmora
