#pragma once

#include "data/MasterText.h"

#include <algorithm>

namespace velmora {

// The exchanges of the two miners, counted from 1; the miner on the right speaks first. A row before the first is
// silent, and one beyond the last reads as the last.
class SaikutsuTalkMasta {
public:
    explicit SaikutsuTalkMasta(MasterRows rows)
        : masta_limit(static_cast<int>(rows.size()) - 1), myElements_(std::move(rows))
    {
    }

    std::string getRightTalk(int row) const { return talk(row, 1); }
    std::string getLeftTalk(int row) const { return talk(row, 2); }

    const int masta_limit;

private:
    std::string talk(int row, std::size_t column) const
    {
        return row < 1 ? std::string{} : cellText(myElements_.at(std::min(row, masta_limit)), column);
    }

    MasterRows myElements_;
};

}  // namespace velmora
