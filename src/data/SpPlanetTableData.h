#pragma once

#include "data/PlanetTableData.h"

namespace velmora {

// The master table of a galaxy's special planet, which adds the multiplier of every level. Its planet number is the
// number of its galaxy.
class SpPlanetTableData : public PlanetTableData {
public:
    SpPlanetTableData(std::string name, int groupNo, const MasterRows& rows, MasterRow details, MasterRows extension);

    // 1.5 means 150 %. Throws for a level above `LIMIT_LV`.
    double getBonus(int level) const;

private:
    MasterRows extension_;  // by level: the scale that the bonus reaches, and the multiplier
};

}  // namespace velmora
