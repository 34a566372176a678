#pragma once

#include "game/hud/Dialog.h"

namespace velmora {

// The professor asks for a review. Either answer ends the invitation for good.
class Review_pop : public Dialog {
public:
    Review_pop();

    // Ignored while it shows.
    void _start();
    // Ends the dialog once its closing animation has; the owning scene calls it every frame.
    void play_loop();
    void _stop() { hide(); }
    void _remove();

private:
    void answer(bool writesReview);
};

}  // namespace velmora
