#pragma once

#include "engine/Bitmap.h"
#include "game/hud/Dialog.h"

namespace velmora {

// Greets a galaxy that has just opened. A spiral unfurls first; then the dialog shows the galaxy's name and its special
// planet.
class Galaxy_pop : public Dialog {
public:
    Galaxy_pop();

    // Ignored while it shows.
    void _start(int groupNo, std::function<void()> onClosed = {});
    void _remove();

private:
    void findingMC_end() { playOpening(); }
    void _ok_btn();

    Clip& findingMC_;
    DisplayObject& ok_btn_;
    engine::Bitmap& picture_;
};

}  // namespace velmora
