#pragma once

#include "engine/Bitmap.h"
#include "game/hud/Dialog.h"

namespace velmora {

class PlanetTableData;

// Presents the planet that an exploration has found, with its picture, name and catalogue text, and lets the player
// share the news. Unlike other dialogs it is given its close callback once, for every opening, and its scene steps it.
class Kansei_pop : public Dialog {
public:
    Kansei_pop();

    void _init(std::function<void()> notifyFunction = {}) { notifyFunction_ = std::move(notifyFunction); }
    void addMyClickEvents();
    void _start(int groupNo, int planetNo);
    // Starts the ad and closes the dialog when the timeline gets there. The owning scene calls it every frame.
    void play_loop();
    // Hides it at once and calls the close callback.
    void _stop();
    void _remove();

private:
    // Both wait for `play_loop`, so neither happens once the scene has been left.
    void opened() override {}
    void closed() override {}

    void _ok_btn();
    void _tw_btn() const;

    Clip& detail_;
    engine::Bitmap& planetBmp_;
    const PlanetTableData* ptData_ = nullptr;
    std::function<void()> notifyFunction_;
    bool startFlg_ = false;
    int lastFrame_ = 0;
};

}  // namespace velmora
