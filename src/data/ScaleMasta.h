#pragma once

#include "data/MasterText.h"

namespace velmora {

// One row of the scale table: the name of a reach of the universe, and the condition under which it opens.
class ScaleMasta {
public:
    explicit ScaleMasta(const MasterRow& row) : scaleName_(cellText(row, 1)), jokenStr_(cellText(row, 2)) {}

    const std::string& getScaleName() const { return scaleName_; }
    const std::string& getJokenStr() const { return jokenStr_; }

private:
    std::string scaleName_;
    std::string jokenStr_;
};

}  // namespace velmora
