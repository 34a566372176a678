#pragma once

#include "engine/Clip.h"

namespace velmora {

// The prompt after the opening: the professor points at the exploration button. Once he has had his say, a tap anywhere
// ends it.
class LetsMovie : public engine::Clip {
public:
    // `finishFunction` is called at most once, and may free the clip.
    explicit LetsMovie(std::function<void()> finishFunction);

    void _start();
    void _remove();

private:
    void tapped();

    engine::Clip& talkyMC_;
    std::function<void()> finishFunction_;
};

}  // namespace velmora
