#pragma once

#include "engine/Clip.h"
#include "engine/TextField.h"

namespace velmora {

// The bar at the top of every play screen: the stars, the crystals (which are also the way to the mine), and the
// other-apps and settings buttons. Placed without a position, it keeps to the top edge of any display.
class Header : public engine::Clip {
public:
    Header();

    // Shows the saved game's stars and crystals.
    void header_reload();
    // Shows an amount on the way to the real one.
    void showStars(double stars);
    // Centres the amount on the counter's origin instead of ending it there.
    void centreStars();
    // Lights the mine button up, for the screen to which it leads.
    void markMineAsCurrent() { saikutsu_btn_.gotoAndStop(2); }

    // Registers the buttons with the touch registry; the mine button only if it is given something to do. All three
    // ignore taps, without a sound, whenever `isBlocked` says so.
    void listen(std::function<void()> onMine, std::function<bool()> isBlocked = {});

    // The star symbol and the amount; its origin is the amount's right end.
    const engine::DisplayObject& mystars() const { return mystars_; }
    const engine::TextField& star_txt() const { return star_txt_; }

private:
    engine::Clip& mystars_;
    engine::TextField& star_txt_;
    engine::Clip& saikutsu_btn_;
    bool centred_ = false;
};

}  // namespace velmora
