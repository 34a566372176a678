#pragma once

#include "game/hud/Dialog.h"

namespace velmora {

// The professor asks for a review. Either answer ends the invitation for good.
class Review_pop : public Dialog {
public:
    Review_pop() : Dialog("Review_pop") {}

    // Ignored while it shows.
    void _start();
    void _remove();

private:
    void answer(bool writesReview);
};

}  // namespace velmora
