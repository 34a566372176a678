#pragma once

#include "game/hud/Dialog.h"

namespace velmora {

// The mine's explanation. It opens by itself on the first visit, and later from the help button.
class Diamond_pop : public Dialog {
public:
    Diamond_pop() : Dialog("Diamond_pop") {}

    // Does nothing while the dialog shows.
    void _start(std::function<void()> endFunc = {});
    void _remove();
};

}  // namespace velmora
