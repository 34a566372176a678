#pragma once

#include "common/TextReplace.h"
#include "game/planet/FadingBox.h"

namespace velmora {

class PlanetData;

// The countdown of a construction, and the button that skips it for crystals.
class SkipBox : public FadingBox {
public:
    explicit SkipBox(engine::Clip& box);

    engine::Clip& skip_done_btn() const { return skip_done_btn_; }
    // The price that the player sees.
    int cost_crystal() const { return cost_crystal_; }

    void skip_menu_reload(const PlanetData& planet);
    // Counts a frame of the countdown, and tells whether its next refresh is due.
    bool tick();
    void makeTickDue() { rn_n_cnt_ = kFramesPerTick - 1; }

private:
    // Just under a second, so that the countdown leaves none out.
    static constexpr int kFramesPerTick = 23;

    engine::Clip& skip_done_btn_;
    const TextReplace skipRp_;
    const TextReplace costRp_;
    int cost_crystal_ = 0;
    int rn_n_cnt_ = kFramesPerTick - 1;
};

}  // namespace velmora
