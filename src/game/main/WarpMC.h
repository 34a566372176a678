#pragma once

#include "engine/Clip.h"

namespace velmora {

// The tunnel of light between the overview and a galaxy, with its sound. It loops from `warp_start` until `warp_stop`,
// then plays its ending and hides.
class WarpMC : public engine::Clip {
public:
    WarpMC();

    // A warp that is ending goes back into its loop.
    void warp_start();
    void warp_stop();
    void _remove();

private:
    bool isUnderWay() const { return isPlaying() && currentFrame() < frameOf("stopFrame"); }

    Clip& shuchuMC_;
};

}  // namespace velmora
