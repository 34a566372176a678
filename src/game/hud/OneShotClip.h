#pragma once

#include "engine/Clip.h"

namespace velmora {

// An animation that plays once and hides itself on its last frame: an alien's emotion balloon, a flare of the Sun, a
// splash of rubble.
class OneShotClip : public engine::Clip {
public:
    explicit OneShotClip(std::string_view symbol);

    // Shows it and plays it from the first frame, also while it plays.
    void fire();
    // Out of sight until it is fired.
    void rest();

protected:
    virtual void finished() {}
};

}  // namespace velmora
