#pragma once

#include "system/ads/AdPlaceholders.h"
#include "system/ads/AdXANE.h"

namespace velmora {

// The controller of the one native banner and the one native rectangle. It remembers what shows and where, so that a
// pause can hide both and the resume can bring them back. On the desktop test host it shows placeholders instead.
class KoreaAD {
public:
    // Placeholders become children of `root`.
    explicit KoreaAD(engine::Container& root);
    KoreaAD(const KoreaAD&) = delete;
    KoreaAD& operator=(const KoreaAD&) = delete;

    // The ad units are registered first, then built. A placement other than "bottom" means the top edge.
    void admob_use_banner(std::string key, std::string basho = "bottom");
    void admob_use_rectangle(std::string key) { use(setup_.rectangle, std::move(key)); }
    void admob_use_interstitial(std::string key) { use(setup_.interstitial, std::move(key)); }
    void admob_build(bool debug = false);

    // Starting an ad ends its pause; stopping it does not.
    void admob_start_banner();
    void admob_stop_banner();
    void admob_start_rectangle(const engine::DisplayObject& adPoint);
    void admob_start_rectangle2(int x, int y, int width);
    // For the interstitial: the pause and the remembered place stay as they are.
    void admob_start_rectangle_inter(const engine::DisplayObject& adPoint);
    void admob_start_rectangle_inter2(double x, double y, double width);
    void admob_stop_rectangle();
    bool admob_banner_start_flg() const { return banner_.started; }
    bool admob_rectan_start_flg() const { return rectangle_.started; }

    void ad_chudan_all();
    void ad_active_all();
    // Also ends a pause, so that no ad comes back on a screen that has lost its dialog.
    void ad_stop_all();

    // A banner and an interstitial from two further networks can be registered, but have no native side and never show.
    void cauly_use_banner(std::string app_code, std::string basho = "bottom");
    void chart_use_inter() { further_.usesInterstitial = true; }
    void chart_build() {}
    void chart_load_interstitial() {}
    bool chart_has_interstitial() const { return false; }
    bool chart_start_interstitial() { return false; }

private:
    struct State {
        bool started = false;
        bool paused = false;
    };
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;  // 0 while no place is remembered
    };
    struct FurtherNetworks {
        AdXANE::Unit banner;
        std::string bannerDotti = "bottom";
        bool usesInterstitial = false;
    };

    void use(AdXANE::Unit& unit, std::string key);
    void setInBackground(bool inBackground);

    // One or the other: the extension is opened when the first unit is registered, and never on the desktop host.
    std::optional<AdPlaceholders> placeholders_;
    std::optional<AdXANE> native_;
    AdXANE::Setup setup_;
    FurtherNetworks further_;

    State banner_;
    State rectangle_;
    Place place_;
    bool inBackground_ = false;
    engine::Connection deactivating_;
    engine::Connection activating_;
};

}  // namespace velmora
