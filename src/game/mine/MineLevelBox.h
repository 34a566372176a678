#pragma once

#include "common/TextReplace.h"
#include "engine/Clip.h"

namespace velmora {

// The box that tells the mine's level, the jewels still needed for the next, and the time that one crystal skips.
class MineLevelBox {
public:
    explicit MineLevelBox(engine::Clip& box);

    void reload();

private:
    engine::TextField& next_txt_;
    TextReplace level_;
    TextReplace next_;
    TextReplace effect_;
};

}  // namespace velmora
