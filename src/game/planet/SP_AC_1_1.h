#pragma once

#include "game/hud/OneShotClip.h"

namespace velmora {

// The Sun's accessory: two flares that rise one after the other, again at every turn of its timeline.
class SP_AC_1_1 : public engine::Clip {
public:
    SP_AC_1_1() : Clip("SP_AC_1_1")
    {
        fireAt(2, child<OneShotClip>("_flare1"));
        fireAt(27, child<OneShotClip>("_flare2"));
    }

private:
    void fireAt(int frame, OneShotClip& flare)
    {
        flare.rest();
        setFrameScript(frame, [&flare] { flare.fire(); });
    }
};

}  // namespace velmora
