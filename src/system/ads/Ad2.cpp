/*
 * Drives one hosted page by the flags for started, renewing and paused, and by a one-second timer.
 * A start places the page, runs the timer, then shows a loaded page or loads a missing one; a page
 * that finishes later comes back through `showIfFree`, which decides whether it may appear.
 * `_stop` leaves the timer running, so the page's age goes on counting. The timer ends itself
 * while `Main::chudanFlg` is set, and `_onActive` starts it again.
 */
#include "system/ads/Ad2.h"

#include "common/MyUtil.h"
#include "system/Main.h"
#include "system/ads/AdManager.h"

#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kShortestPeriod = 30;
constexpr int kRetrySeconds = 10;
constexpr double kTickMilliseconds = 1000;
// Must lie beyond `kFarthestPlace`, so that `_start` turns away a slot that was never placed.
constexpr double kNowhere = -1000;
// A placeholder further out than this belongs to a dialog that is parked.
constexpr double kFarthestPlace = -200;
constexpr double kStripHeight = 100;

}  // namespace

// The page is built from `adUrl`, which is declared before it, because `url` has already been
// moved from.
Ad2::Ad2(Main& main, AdManager& adManager, std::string url, int reload_sec, int width, int height)
    : adUrl(std::move(url)), url_width(width), url_height(height), main_(main), adManager_(adManager),
      reload_sec_(reload_sec), page_(HostedPage::Kind::Slot, adUrl,
                                     {.onFine = [this] { showIfFree(); },
                                      .onFailed = [this] { hide(); },
                                      .onLinkOpened = [this] { onEvent.emit(CLICK); }})
{
    if (reload_sec < kShortestPeriod)
        throw std::invalid_argument{"AD ERROR:リロード秒数は30秒以上にしてください"};
    _set_position_old(kNowhere, kNowhere, width, height);
}

void Ad2::_start()
{
    const auto& area = page_.area();
    if (area.x < kFarthestPlace || area.y < kFarthestPlace || area.width < 1 || area.height < 1)
        return;
    started_ = renews_ = true;
    // Comes before `showIfFree`, which hides the page when no timer runs. A page still loading
    // takes neither branch below and appears through `onFine`.
    startTimer();
    if (page_.isFine())
        showIfFree();
    else if (needsPage())
        _reload();
}

void Ad2::_start(const engine::DisplayObject& placeholder)
{
    _set_position(placeholder);
    _start();
}

void Ad2::_start_no_reload(const engine::DisplayObject& placeholder)
{
    _start(placeholder);
    // Has to follow `_start`, which turns renewal on.
    renews_ = false;
}

void Ad2::_stop()
{
    started_ = paused_ = false;
    hide();
}

void Ad2::_reload_sec_over()
{
    // Does not ask whether the slot is started: a page loaded early stays hidden until `_start`.
    if (needsPage() || secondsSinceLoad_ >= reload_sec_)
        _reload();
}

void Ad2::_reload()
{
    secondsSinceLoad_ = 0;
    page_.load();
}

void Ad2::_chudan()
{
    hide();
    // A slot whose timer never ran has nothing to resume, so it is not marked as paused.
    if (timer_.connected())
        paused_ = true;
}

void Ad2::_onActive()
{
    paused_ = false;
    if (is_start())
        show();
    else if (started_ && page_.state() == HostedPage::State::Failed)
        _reload();
    // A slot that was never started gets no timer here.
    if (timerMade_)
        startTimer();
}

bool Ad2::needsPage() const
{
    return page_.state() == HostedPage::State::NeverLoaded || page_.state() == HostedPage::State::Failed;
}

void Ad2::show()
{
    page_.show();
    onEvent.emit(DISPLAY_OK);
}

void Ad2::hide()
{
    page_.hide();
    onEvent.emit(DISPLAY_NG);
}

void Ad2::showIfFree()
{
    if (!started_ || paused_ || !timer_.connected())
        hide();
    else if (adManager_.isOverlayShown())
        _chudan();
    else
        show();
}

void Ad2::startTimer()
{
    timerMade_ = true;
    if (!timer_.connected())
        timer_ = engine::runtime().every(kTickMilliseconds, [this] { tick(); });
}

void Ad2::tick()
{
    if (main_.chudanFlg)
        return timer_.disconnect();
    ++secondsSinceLoad_;
    // The count runs from the start of the load, not from the failure: a failure reported after 12
    // seconds is retried on the next tick. With a period of 60, a started slot that renews reloads
    // on the 60th tick.
    const bool isDue = page_.state() == HostedPage::State::Failed
                           ? secondsSinceLoad_ >= kRetrySeconds
                           : secondsSinceLoad_ >= reload_sec_ && started_ && renews_;
    if (isDue)
        _reload();
}

void Ad2::_set_position(const engine::DisplayObject& placeholder)
{
    const auto corner = MyUtil::getGlobalPoint(placeholder);
    _set_position_old(corner.x, corner.y, placeholder.width(), placeholder.height());
}

void Ad2::_set_position_old(double x, double y, double width, double height)
{
    page_.place({std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)});
    if (is_start() && !paused_)
        page_.show();
}

double Ad2::displayLeft() const
{
    // A display 40 units wider than the stage begins at -20.
    return (Main::stageWidth - main_.displayWidth) / 2.0;
}

void Ad2::placeStrip(double x, double y)
{
    _set_position_old(x, y, main_.displayWidth, kStripHeight);
}

void Ad2::_setOnlyStageHeader()
{
    placeStrip(0, 0);
}

void Ad2::_setOnlyStageFotter()
{
    placeStrip(0, Main::stageHeight - kStripHeight);
}

void Ad2::_setOnlyDisplayHeader()
{
    placeStrip(displayLeft(), -main_.verticalMargin());
}

void Ad2::_setOnlyDisplayFotter()
{
    _setOnlyDisplayBanner(displayLeft());
}

void Ad2::_setOnlyDisplayBanner(double x)
{
    // With a vertical margin of 50, the strip begins 50 above the stage's foot and ends 50 below
    // it.
    placeStrip(x, Main::stageHeight + main_.verticalMargin() - kStripHeight);
}

void Ad2::_setStageHeader()
{
    _setOnlyStageHeader();
    _reload_sec_over();
}

void Ad2::_setStageFotter()
{
    _setOnlyStageFotter();
    _reload_sec_over();
}

void Ad2::_setDisplayHeader()
{
    _setOnlyDisplayHeader();
    _reload_sec_over();
}

void Ad2::_setDisplayFotter()
{
    _setDisplayBanner(displayLeft());
}

void Ad2::_setDisplayBanner(double x)
{
    _setOnlyDisplayBanner(x);
    _reload_sec_over();
}

}  // namespace velmora
