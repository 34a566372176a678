#pragma once

#include "game/hud/Dialog.h"

namespace velmora {

class PlanetData;

// Introduces the alien that has come to live on a planet or a special planet. Its OK button records that the player has
// met the alien, so a game that ends before that tells the news again.
class Living_pop : public Dialog {
public:
    Living_pop();

    // `onClosed` is called at the end of every showing.
    void _init(std::function<void()> onClosed) { notifyClose_ = std::move(onClosed); }
    void _start(const PlanetData& planet);
    void _stop() { playClosing(); }
    void _remove();

private:
    void fill(const PlanetData& planet);
    void _ok_btn(const PlanetData& planet);

    DisplayObject& ok_btn_;
    std::function<void()> notifyClose_;
};

}  // namespace velmora
