#pragma once

#include "game/hud/Dialog.h"

namespace velmora {

// The present that the professor leaves when his UFO is tapped. It opens by itself a second after the dialog has, and
// only then can the dialog be closed.
class Ufo_pop : public Dialog {
public:
    // Credits the stars that burst from the present.
    using Giver = std::function<void(const DisplayObject& present, double reward)>;

    static constexpr int WAIT_TIME = 24;  // frames

    // The stars in a present, for the average storage cap of the player's planets.
    static double rewardFor(double averageStorage);

    Ufo_pop();

    void _init(Giver give);
    // Starts over if it shows already.
    void _start(std::function<void()> onClosed = {});
    // The owning scene calls it every frame.
    void play_loop();
    void _remove();

private:
    void openPresent();
    bool isPresentOpen() const { return presentBox_.currentLabel() == "openFrame"; }

    Clip& presentBox_;
    Clip& ok_btn_;
    Giver give_;
    double ad_reward_ = 0;
    int framesWaited_ = 0;
};

}  // namespace velmora
