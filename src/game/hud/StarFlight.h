#pragma once

#include "engine/Container.h"
#include "engine/Tween.h"

namespace velmora {

class Header;

// Stars that fly from where they were earned into the header's counter, which counts up meanwhile and shows the saved
// game's amount once the last has landed. A scene adds it as a child at its origin, at the height at which they fly.
class StarFlight : public engine::Container {
public:
    StarFlight(Header& header, int starCount);

    // Draws a new random path for every star, from a stage point to the counter as it is now. Ends a flight under way.
    void plan(engine::Point source);
    // Flies the planned paths and counts from one amount to the other.
    void play(double fromStars, double toStars);
    // The count-up (`fake_loop` on the main screen); the owning scene calls it every frame.
    void header_animation_loop();

    bool isPlaying() const { return lightTween_.isPlaying(); }
    void jumpToEnd() { lightTween_.jumpToEnd(); }

private:
    void _setMoneyLoopProperty(double fromStars, double toStars);

    Header& header_;
    engine::Tween lightTween_;
    double shown_ = 0;
    double goal_ = 0;
    double step_ = 0;
};

}  // namespace velmora
