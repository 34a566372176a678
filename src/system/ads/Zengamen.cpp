/*
 * Takes the promotion from a loading animation to a framed web page, or closes it again. `_start`
 * sets a timer and loads; then either the page's listener or the timer decides what follows. Every
 * way of closing here goes through `leave`, which discards the page, so a later start loads
 * afresh. `givenUp_` turns further starts into no-ops.
 */
#include "system/ads/Zengamen.h"

#include "system/Main.h"
#include "system/Platform.h"
#include "system/PublisherPages.h"
#include "system/ads/PageRules.h"

namespace velmora {
namespace {

constexpr double kTimeOutMilliseconds = 3000;
// The publisher draws the page for this area.
constexpr engine::Rect kPageArea{80, 283, 480, 400};

std::string pageAddress(const Settings& settings)
{
    const auto display = platform::displaySize();
    return MyUtil::publisherAddress("/app_cm/300x250_disp_ver2.php",
                                    {{"app_id", std::to_string(Main::appID)},
                                     {"d_h", std::to_string(display.height)},
                                     {"d_w", std::to_string(display.width)},
                                     {"v_no", std::string{Main::vNo}},
                                     {"airVer", std::to_string(runtimeVersion(settings.descriptorNamespace))}});
}

}  // namespace

Zengamen::Zengamen(Main& main, int kind)
    : Clip("Zengamen"), main_(main), ad_waku_(child<Clip>("ad_waku")), haikei_(child<Clip>("haikei")),
      loading_(child<Clip>("loading")),
      adZengamen_(HostedPage::Kind::Overlay, pageAddress(main.settings),
                  {.onFine = [this] { _complete(); }, .onFailed = [this] { _error(); }}),
      closing_(child("ad_waku.close_btn").on(engine::Pointer::Press, [this](const auto&) { _close_btn(); }))
{
    ad_waku_.gotoAndStop(kind == 0 || kind == 1 ? 1 : 2);
    loading_.stop();
    adZengamen_.place(kPageArea);
}

void Zengamen::_start()
{
    if (givenUp_)
        return;
    main_.addChild(shared_from_this());
    if (adZengamen_.isFine())
        return _complete();
    haikei_.gotoAndPlay(1);
    // The close button is part of the frame and is hidden with it, so during loading the timer
    // takes its place.
    ad_waku_.visible = false;
    loading_.visible = true;
    loading_.gotoAndPlay(1);
    // Set before the load, which can fail at once and call `_error`; a timer made afterwards would
    // outlive that failure.
    timeOut_ = engine::runtime().after(kTimeOutMilliseconds, [this] { _abortLoading(); });
    adZengamen_.load();
}

void Zengamen::_complete()
{
    timeOut_.disconnect();
    loading_.visible = false;
    loading_.stop();
    ad_waku_.visible = true;
    adZengamen_.show();
    main_.call_zengamen_ok();
}

void Zengamen::_error()
{
    givenUp_ = true;
    timeOut_.disconnect();
    // Before the report, so that `isShown` is already false when `Main` hears of it.
    leave();
    main_.call_zengamen_ng();
}

// A slow page gets another chance at the next start, unless something else has had to close it meanwhile.
void Zengamen::_abortLoading()
{
    // `call_zengamen_stop` does not end the timer, so it can still fire after a close during
    // loading; that is the second case.
    if (isShown())
        call_zengamen_stop(0);
    else
        givenUp_ = true;
}

void Zengamen::call_zengamen_stop(int flag)
{
    leave();
    main_.call_zengamen_stop(flag);
}

void Zengamen::leave()
{
    removeFromParent();
    loading_.stop();
    // Also drops the page's signals, so no late result can reopen the frame.
    adZengamen_.discard();
}

}  // namespace velmora
