#pragma once

#include "system/ads/AdSlot.h"

namespace velmora {

class KoreaAD;

// The slot of the native banner or of the native rectangle. There is one of each, which all slots of its kind drive;
// the native side loads and renews them, and the facade pauses them through their controller.
class Ad : public AdSlot {
public:
    enum class Kind { Banner, Rectangle };

    Ad(KoreaAD& koreaAD, Kind dotti) : koreaAD_(koreaAD), dotti_(dotti) {}

    // The rectangle forgets its place when it stops, so only the banner starts without a placeholder.
    void _start() override;
    void _start(const engine::DisplayObject& placeholder) override;
    void _start_no_reload(const engine::DisplayObject& placeholder) override { _start(placeholder); }
    // Lends the rectangle to the interstitial, after which it goes back to where it was paused.
    void _start_inter(const engine::DisplayObject& placeholder);
    void _stop() override;
    // A native ad's place at the display's edge is fixed.
    void _setDisplayFotter(int /*offset*/) {}

    bool is_start() const override;
    bool is_conmplete() const override { return true; }

private:
    KoreaAD& koreaAD_;
    Kind dotti_;
};

}  // namespace velmora
