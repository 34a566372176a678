#pragma once

#include "engine/Picture.h"

namespace velmora {

class Ad;
class Ad2;
class AdSlot;
class Appjisha;
class InterAdMC;
class KoreaAD;
class Main;
class Zengamen;

// The one door to advertising. It makes the ad slots and pauses, resumes and stops them together, and it owns the three
// full-screen overlays: the promotion, the other-apps page and the interstitial. At most one overlay shows, and while
// it does the slots are paused. Operations on an overlay that was never made do nothing.
class AdManager {
public:
    explicit AdManager(Main& main);
    ~AdManager();

    // Whether ads are shown at all; where not, dialogs are laid out without their ad frame.
    bool sinsaCheck() const { return true; }

    // Native slots. Header and footer drive the same banner, and the rectangle takes its width from each placeholder.
    std::shared_ptr<Ad> addFotter();
    std::shared_ptr<Ad> addHeader() { return addFotter(); }
    std::shared_ptr<Ad> addRectangle(int width = 600);
    // Web-view slots; colours are six hexadecimal digits. An icon is not paused, resumed or stopped with the others.
    std::shared_ptr<Ad2> addInFeed(int all_width = 420, int icon_width = 100, const std::string& bgcolor = "FFFFFF",
                                   const std::string& textcolor = "000000");
    std::shared_ptr<Ad2> addNativeWide(int width = 150, const std::string& bgcolor = "000000",
                                       const std::string& textcolor = "FFFFFF");
    std::shared_ptr<Ad2> addIcon(int width = 100, const std::string& bgcolor = "000000");

    // Pause, resume and stop every slot. Stopping also ends a pause.
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

    // The promotion.
    void useJishaZengamen(double haikei_alpha = 0.6);
    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    bool _is_disp_jishaZengamen() const;

    // The other-apps page.
    void useJishaWall(const engine::Picture& haikei, const engine::Picture& closeButton, const engine::Picture& title);
    void _start_jishaWall();
    void _stop_jishaWall();
    bool _is_disp_jishaWall() const;

    // The interstitial. Stopping it here leaves the slots paused.
    void useInterAdMC();
    bool _start_interAdMC();
    void _stop_interAdMC();
    bool _is_disp_interAdMC() const;

    bool isOverlayShown() const { return _is_disp_jishaZengamen() || _is_disp_jishaWall() || _is_disp_interAdMC(); }

    std::shared_ptr<InterAdMC> interAdMC;
    // How often the promotion was started; the title starts it only while this is 0.
    int zengamenCnt = 0;

private:
    std::shared_ptr<Ad2> makeWebSlot(std::string url, int width, int height);
    template <class Slot>
    std::shared_ptr<Slot> listed(std::shared_ptr<Slot> slot);

    Main& main_;
    std::unique_ptr<KoreaAD> koreaAD_;
    std::vector<std::shared_ptr<AdSlot>> adArr_;
    std::shared_ptr<Zengamen> jishaZengamen_;
    std::shared_ptr<Appjisha> jishaWall_;
};

}  // namespace velmora
