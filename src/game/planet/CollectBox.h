#pragma once

#include "common/TextReplace.h"
#include "game/planet/FadingBox.h"

namespace velmora {

class PlanetData;
class WaveGenerator;

// The bottle, the figures and the collect button of a planet that produces stars.
class CollectBox : public FadingBox {
public:
    explicit CollectBox(engine::Clip& box);

    engine::Clip& collect_btn() const { return collect_btn_; }
    // The stage point from which collected stars fly.
    engine::Point bottleCentre() const { return bottleCentre_; }

    // The figures that change only with the level or the bonus.
    void collect_menu_reload(const PlanetData& planet);
    // The stored stars, the time until the bottle is full, and the liquid's level.
    void making_loop(const PlanetData& planet);
    void wave_loop();
    void emptyBottle();

private:
    engine::Clip& collect_btn_;
    engine::Clip& bottleMC_;
    engine::TextField& product_txt_;
    engine::TextField& time_txt_;
    const TextReplace persecRp_;
    const TextReplace timeRp_;
    const engine::Point bottleCentre_;
    WaveGenerator& waveg_;
};

}  // namespace velmora
