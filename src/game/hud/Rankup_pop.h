#pragma once

#include "common/TextReplace.h"
#include "engine/Bitmap.h"
#include "game/hud/Dialog.h"

namespace velmora {

class PlanetData;

// Announces a planet's new level with its picture and figures, and lets the player share the news. A special planet
// gets an intro first. The main screen and the planet screen each lay one out and reuse it for every level-up.
class Rankup_pop : public Dialog {
public:
    Rankup_pop();

    // Opening it while it runs starts it over, and the earlier callback is never called.
    void _start(PlanetData& planet, std::function<void()> notifyFunc = {});
    // Ends the intro; the owning scene calls it every frame.
    void play_loop();
    void _stop() { playClosing(); }
    void _remove();

private:
    void opened() override;
    void fillPlanet();
    void fillSpecialPlanet();
    void showIntro(bool shown);
    void _ok_btn();
    void share() const;

    Clip& spRankupMC_;
    Clip& detailMC_;
    engine::Bitmap& picture_;
    engine::Bitmap& ring_;
    TextReplace introName_;
    TextReplace level_;
    TextReplace capacity_;
    TextReplace speed_;
    const PlanetData* planet_ = nullptr;
};

}  // namespace velmora
