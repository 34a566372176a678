#pragma once

#include "data/MasterText.h"

#include <algorithm>

namespace velmora {

// The levels of the mine, counted from 1. A level outside the table reads as the nearest one inside it.
class JewelMasta {
public:
    explicit JewelMasta(MasterRows rows) : myElements_(std::move(rows)) {}

    int getLimitLv() const { return static_cast<int>(myElements_.size()) - 1; }
    // The experience that leads from this level to the next.
    int getMustExp(int level) const { return cellInt(row(level), 1); }
    // The seconds of construction that one crystal skips.
    int getEffective(int level) const { return cellInt(row(level), 2); }

private:
    const MasterRow& row(int level) const { return myElements_.at(std::min(std::max(level, 1), getLimitLv())); }

    MasterRows myElements_;
};

}  // namespace velmora
