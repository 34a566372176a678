#pragma once

#include "engine/Container.h"

namespace velmora {

class GetStarMC;
class Header;
class StarFlight;
class Ufo_pop;

// The UFO's present, from the tap on the UFO to the stars that fly into the counter. The stars are credited and saved
// as they take off, so no interruption can lose them.
class Gifts {
public:
    Gifts(engine::Container& scene, Header& header);

    void touchUFO(std::function<void()> onClosed);
    void toGiftsTween(const engine::DisplayObject& source, double reward);
    void playLightEffect() const;
    void play_loop();
    // Lands the stars that are under way and takes no more taps.
    void _remove();

private:
    Header& header_;
    Ufo_pop& ufo_pop_;
    StarFlight& flight_;
    GetStarMC& getstarMC_;
};

}  // namespace velmora
