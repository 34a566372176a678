#pragma once

#include "game/explore/FuelTank.h"

namespace velmora {

class PlanetData;
class Savedata;

// A running exploration, without anything drawn. Its time runs down on the wall clock, and burning fuel shortens it by
// moving its start back in the saved game.
class Search {
public:
    Search(Savedata& savedata, const PlanetData& planet) : savedata_(savedata), planet_(planet) {}

    void pump() { tank_.pump(); }
    // One frame: burns fuel and reads the clock.
    void search_loop();
    // Saves the time that boosts have won, if any is unsaved. Saving on every frame of a boost would stutter.
    void saveBoosts();

    // All as of the last frame.
    const FuelTank& tank() const { return tank_; }
    Boost boost() const { return boost_; }
    int nokoriSec() const { return nokoriSec_; }
    bool isOver() const { return nokoriSec_ == 0; }
    // The share of the way that is left, from 1 to 0, also with a clock that was set back.
    double shareLeft() const;

private:
    void boost_acceleration();
    void nokori_sec_reload();
    int lengthInSeconds() const;
    double startTime() const;

    Savedata& savedata_;
    const PlanetData& planet_;
    FuelTank tank_;
    Boost boost_;
    int nokoriSec_ = 0;
    bool hasUnsavedBoosts_ = false;
};

}  // namespace velmora
