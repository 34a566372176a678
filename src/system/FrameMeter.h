#pragma once

#include "engine/TextField.h"

namespace velmora {

// A developer's readout of the frame rate and the most memory used so far, renewed every second.
class FrameMeter : public engine::TextField {
public:
    FrameMeter();

private:
    void countFrame();

    int frames_ = 0;
    double countingSince_;
    engine::Connection counting_;
};

}  // namespace velmora
