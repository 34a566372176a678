#pragma once

#include "common/TextReplace.h"
#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace velmora {

class PlanetData;

// The offer of the next exploration: the planet as a silhouette, how long the way is, and the button that pays for it.
class StandbyWindow {
public:
    explicit StandbyWindow(engine::Clip& standby_window_animation);

    // `onPay` is called for every tap on the button until `close`.
    void open(const PlanetData& planet, std::function<void()> onPay);
    // With its animation if it stands open, otherwise at once.
    void close();
    void stop() { animation_.stop(); }

private:
    void showPrice(double price);
    void hide();

    engine::Clip& animation_;
    engine::Clip& window_;
    engine::Clip& done_btn_;
    engine::Bitmap& silhouette_;
    TextReplace stCostRp_;
};

}  // namespace velmora
