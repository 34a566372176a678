#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

// A jewel of the mine, in flight from the crevice or lying on the floor. Its kind only chooses its look.
class Jewel : public engine::Clip {
public:
    explicit Jewel(int kind);

    // Spins out of the crevice in an arc, and lands upright.
    void flyTo(engine::Point landing);
    bool isFlying() const { return myTween_.isPlaying(); }

    const int myPattern;

private:
    engine::Tween myTween_;
};

}  // namespace velmora
