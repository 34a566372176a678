#pragma once

#include "engine/Bitmap.h"
#include "game/hud/Dialog.h"

namespace velmora {

class PlanetTableData;

// Presents the planet that an exploration has found, with its picture, name and catalogue text, and lets the player
// share the news. Unlike other dialogs it is given its close callback once, for every opening.
class Kansei_pop : public Dialog {
public:
    Kansei_pop();

    void _init(std::function<void()> notifyFunction = {}) { notifyFunction_ = std::move(notifyFunction); }
    void addMyClickEvents();
    void _start(int groupNo, int planetNo);
    // Hides it at once and calls the close callback.
    void _stop() { gotoAndStop(totalFrames()); }
    // Halts it where it stands: no ad and no callback comes after this.
    void _remove();

private:
    void _ok_btn();
    void _tw_btn() const;

    Clip& detail_;
    engine::Bitmap& planetBmp_;
    const PlanetTableData* ptData_ = nullptr;
    std::function<void()> notifyFunction_;
};

}  // namespace velmora
