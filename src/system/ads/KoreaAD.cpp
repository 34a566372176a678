/*
 * Passes each start and stop of the banner and the rectangle to the native extension or to the
 * desktop placeholders, and records it in `banner_` and `rectangle_`. A pause is a stop with
 * `paused` set beforehand, which is what lets `ad_active_all` tell it from a real one. The
 * interstitial borrows the same rectangle during a pause, so its calls leave `paused` and `place_`
 * alone.
 */
#include "system/ads/KoreaAD.h"

#include "engine/Runtime.h"
#include "system/Platform.h"

#include <cmath>

namespace velmora {
namespace {

// Cuts to a whole number, forgiving the rounding error of a scaled placeholder: 449.99999999 is 450.
int wholeUnits(double value)
{
    constexpr double kTolerance = 1e-6;
    // The tolerance follows the sign, so -449.99999999 becomes -450 just as the positive value
    // becomes 450.
    return static_cast<int>(value + std::copysign(kTolerance, value));
}

}  // namespace

KoreaAD::KoreaAD(engine::Container& root)
    : deactivating_(engine::runtime().onDeactivate.connect([this] { setInBackground(true); })),
      activating_(engine::runtime().onActivate.connect([this] { setInBackground(false); }))
{
    if (platform::isWindows())
        placeholders_.emplace(root, [this] { ad_active_all(); });
}

void KoreaAD::use(AdXANE::Unit& unit, std::string key)
{
    // The unit stays unused here. Elsewhere `native_` is opened before `used` is set, so the start
    // and stop methods may rely on `native_` wherever `used` is true.
    if (placeholders_)
        return;
    if (!native_)
        native_.emplace();
    unit = {std::move(key), true};
}

void KoreaAD::admob_use_banner(std::string key, std::string basho)
{
    use(setup_.banner, std::move(key));
    setup_.bannerDotti = std::move(basho);
    if (placeholders_)
        placeholders_->placeBanner(setup_.bannerDotti == "bottom");
}

void KoreaAD::cauly_use_banner(std::string app_code, std::string basho)
{
    further_.bannerDotti = std::move(basho);
    if (!placeholders_)
        further_.banner = {std::move(app_code), true};
}

void KoreaAD::admob_build(bool debug)
{
    if (!native_)
        return;
    if (debug)
        native_->init_debug(setup_);
    else
        native_->init(setup_);
}

void KoreaAD::admob_start_banner()
{
    // Recorded even if no banner unit is registered; then nothing is shown.
    banner_ = {.started = true, .paused = false};
    if (placeholders_)
        placeholders_->showBanner();
    else if (setup_.banner.used)
        native_->startBanner();
}

void KoreaAD::admob_stop_banner()
{
    banner_.started = false;
    if (placeholders_)
        placeholders_->hideBanner();
    else if (setup_.banner.used)
        native_->stopBanner();
}

void KoreaAD::admob_start_rectangle(const engine::DisplayObject& adPoint)
{
    const auto corner = adPoint.toStage();
    admob_start_rectangle2(wholeUnits(corner.x), wholeUnits(corner.y), wholeUnits(adPoint.width()));
}

void KoreaAD::admob_start_rectangle2(int x, int y, int width)
{
    rectangle_.paused = false;
    // Remembered for the resume. A width of 0 would read as no place at all.
    place_ = {x, y, width};
    admob_start_rectangle_inter2(x, y, width);
}

void KoreaAD::admob_start_rectangle_inter(const engine::DisplayObject& adPoint)
{
    const auto corner = adPoint.toStage();
    admob_start_rectangle_inter2(wholeUnits(corner.x), wholeUnits(corner.y), adPoint.width());
}

void KoreaAD::admob_start_rectangle_inter2(double x, double y, double width)
{
    rectangle_.started = true;
    if (placeholders_)
        placeholders_->showRectangle(x, y, width);
    else if (setup_.rectangle.used)
        native_->startRectan(x, y, width);
}

void KoreaAD::admob_stop_rectangle()
{
    // A pause keeps the place, and so does an interstitial that closes during it. For example, a
    // rectangle at (80, 283) is paused, the interstitial borrows and stops it, and `ad_active_all`
    // puts it back at (80, 283).
    if (!rectangle_.paused)
        place_ = {};
    rectangle_.started = false;
    if (placeholders_)
        placeholders_->hideRectangle();
    else if (setup_.rectangle.used)
        native_->stopRectan();
}

void KoreaAD::ad_chudan_all()
{
    // `paused` is set before the stop, and a second pause does nothing more, so it leaves alone a
    // rectangle that the interstitial has started meanwhile.
    if (banner_.started && !std::exchange(banner_.paused, true))
        admob_stop_banner();
    if (rectangle_.started && !std::exchange(rectangle_.paused, true))
        admob_stop_rectangle();
}

void KoreaAD::ad_active_all()
{
    if (banner_.paused)
        admob_start_banner();
    // The width is 0 if only the interstitial's rectangle was showing at the pause; then there is
    // nothing to bring back.
    if (std::exchange(rectangle_.paused, false) && place_.width != 0)
        admob_start_rectangle2(place_.x, place_.y, place_.width);
}

void KoreaAD::ad_stop_all()
{
    // Cleared before the stops, because `admob_stop_rectangle` forgets the place only outside a
    // pause.
    banner_.paused = false;
    rectangle_.paused = false;
    admob_stop_banner();
    admob_stop_rectangle();
}

void KoreaAD::setInBackground(bool inBackground)
{
    const bool wasInBackground = std::exchange(inBackground_, inBackground);
    if (!native_)
        return;
    if (inBackground)
        native_->onChudan();
    else if (wasInBackground)
        native_->onActive();
}

}  // namespace velmora
