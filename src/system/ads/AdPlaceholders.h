#pragma once

#include "engine/Container.h"

namespace velmora {

// The coloured rectangles that stand in for the native ads on the desktop test host. Like native views, those that show
// stay above everything else.
class AdPlaceholders {
public:
    // `onInterstitialTap` runs when the interstitial's placeholder is tapped away.
    AdPlaceholders(engine::Container& root, std::function<void()> onInterstitialTap);
    AdPlaceholders(const AdPlaceholders&) = delete;
    AdPlaceholders& operator=(const AdPlaceholders&) = delete;

    void placeBanner(bool atBottom);
    void showBanner();
    void hideBanner() { banner_->visible = false; }
    void showRectangle(double x, double y, double width);
    void hideRectangle() { rectangle_.visible = false; }

private:
    void keepOnTop();

    engine::DisplayObject& topBanner_;
    engine::DisplayObject& bottomBanner_;
    engine::DisplayObject& rectangle_;
    engine::DisplayObject& interstitial_;
    engine::DisplayObject* banner_ = &bottomBanner_;
    engine::Connection tapping_;
    engine::Connection raising_;
};

}  // namespace velmora
