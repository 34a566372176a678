#pragma once

#include "data/SaveState.h"

#include <optional>

namespace velmora {
class Savedata;
}

namespace velmora::test {

// Looks at the player's progress again and again, across kills too, and throws when any of it has been lost since the
// last look: a level has fallen, or stars or crystals have gone without buying anything.
class Auditor {
public:
    void audit(Savedata& savedata);

private:
    std::optional<SaveState> last_;
};

}  // namespace velmora::test
