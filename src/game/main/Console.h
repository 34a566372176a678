#pragma once

#include "engine/Container.h"

namespace velmora {

class ViewSwitch;

// The buttons that step through the galaxies of the overview, or the planets of a galaxy, and enter the one selected.
class Console {
public:
    Console(const engine::Container& consoleMC, const ViewSwitch& views);

    // Taps are ignored whenever `isBlocked` says so; `onStep` runs before the selection moves on.
    void listen(const std::function<bool()>& isBlocked, const std::function<void()>& onStep);
    // The select button shows only while there is something to enter.
    void selectMC_reload();

private:
    void _tap_selectMC();
    // Both are false when the overview refuses the step.
    bool _next_btn();
    bool _prev_btn();

    const engine::Container& consoleMC_;
    const ViewSwitch& views_;
};

}  // namespace velmora
