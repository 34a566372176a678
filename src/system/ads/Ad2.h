#pragma once

#include "system/ads/AdSlot.h"
#include "system/ads/HostedPage.h"

namespace velmora {

class AdManager;
class Main;

// The slot of an ad page from the publisher's web host, shown in a web view over a dialog's placeholder. The page shows
// while the slot is started and not paused and no overlay is up. It is renewed while it shows, and tried again soon
// after a failure.
class Ad2 final : public AdSlot {
public:
    static constexpr std::string_view DISPLAY_OK = "DISPLAY_OK";
    static constexpr std::string_view DISPLAY_NG = "DISPLAY_NG";
    static constexpr std::string_view CLICK = "CLICK";

    // Throws for a period below 30 seconds. It has no place yet, so the first `_start` needs a placeholder.
    Ad2(Main& main, AdManager& adManager, std::string url, int reload_sec, int width, int height);

    void _start() override;
    void _start(const engine::DisplayObject& placeholder) override;
    void _start_no_reload(const engine::DisplayObject& placeholder) override;
    void _stop() override;
    void _reload_sec_over() override;
    void _reload() override;
    void _chudan() override;
    void _onActive() override;

    bool is_start() const override { return started_ && is_conmplete(); }
    bool is_conmplete() const override { return page_.isFine(); }

    void _set_position(const engine::DisplayObject& placeholder);
    void _set_position_old(double x, double y, double width, double height);

    // Fixed places for a strip as wide as the display. The banner lies at the display's foot, beginning at `x`.
    void _setOnlyStageHeader();
    void _setOnlyStageFotter();
    void _setOnlyDisplayHeader();
    void _setOnlyDisplayFotter();
    void _setOnlyDisplayBanner(double x);
    // The same, and the page is loaded if that is due.
    void _setStageHeader();
    void _setStageFotter();
    void _setDisplayHeader();
    void _setDisplayFotter();
    void _setDisplayBanner(double x);

    // One of the three events above.
    engine::Signal<std::string_view> onEvent;

    const std::string adUrl;
    const int url_width;
    const int url_height;

private:
    bool needsPage() const;
    double displayLeft() const;
    void placeStrip(double x, double y);
    void show();
    void hide();
    void showIfFree();
    void startTimer();
    void tick();

    Main& main_;
    AdManager& adManager_;
    int reload_sec_;
    HostedPage page_;
    bool started_ = false;
    bool renews_ = true;
    bool paused_ = false;
    bool timerMade_ = false;
    engine::Connection timer_;
    int secondsSinceLoad_ = 0;
};

}  // namespace velmora
