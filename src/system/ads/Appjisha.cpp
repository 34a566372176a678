/*
 * Shows a hosted page in a web view framed by the clip's pictures. The constructor fixes the
 * address and the layout; `_start` puts the clip on the stage and shows the page if it is already
 * loaded, or else plays the loading clip until the page's callback arrives. `call_stop` takes both
 * away and tells `Main`, while a loaded page is kept for the next start.
 */
#include "system/ads/Appjisha.h"

#include "engine/Bitmap.h"
#include "system/Main.h"
#include "system/PublisherPages.h"
#include "system/ads/PageRules.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// What the wall keeps for itself of the display's width and height.
constexpr int kWallWidth = 20;
constexpr int kWallHeight = 120;

std::string pageAddress(const Main& main)
{
    // Built once, in the constructor, so the display's height must be known before the wall is
    // made.
    return MyUtil::publisherAddress("/prof/index_ver3.php",
                                    {{"app_id", std::to_string(Main::appID)},
                                     {"v_no", std::string{Main::vNo}},
                                     {"width", std::to_string(Main::stageWidth - kWallWidth)},
                                     {"height", std::to_string(main.displaynHeight - kWallHeight)},
                                     {"airVer", std::to_string(runtimeVersion(main.settings.descriptorNamespace))}});
}

}  // namespace

Appjisha::Appjisha(Main& main, const engine::Picture& haikei, const engine::Picture& closeButton,
                   const engine::Picture& title)
    : Clip("Appjisha"), main_(main), loading_(child<Clip>("loading")),
      adZengamen_(HostedPage::Kind::Overlay, pageAddress(main),
                  {.onFine = [this] { _complete(); }, .onFailed = [this] { _error(); }}),
      closing_(child("close_btn").on(engine::Pointer::Press, [this](const auto&) { _close_btn(); }))
{
    child<Clip>("haikei").add<engine::Bitmap>(haikei, engine::Box::kCentre);
    child<Clip>("close_btn").add<engine::Bitmap>(closeButton, engine::Box::kCentre);
    child<Clip>("moji").add<engine::Bitmap>(title, engine::Box::kCentre);
    loading_.stop();
    fitDisplay();
}

void Appjisha::fitDisplay()
{
    // A display wider than the stage's margins shows only black beyond them.
    const double width = std::min<double>(main_.displayWidth, engine::kStageWithMargins.width);
    // On a display 40 units wider than the stage this is 20: the close button moves 20 right, the
    // title and the page 20 left.
    const double side = (width - Main::stageWidth) / 2;
    const auto moveOut = [this](std::string_view part, double sideways) -> DisplayObject& {
        auto& object = child(part);
        // Adds to the present position, so `fitDisplay` may run only once for each wall.
        object.setPosition(object.position() + engine::Point{sideways, -main_.verticalMargin()});
        return object;
    };
    moveOut("close_btn", side);
    moveOut("moji", -side);
    auto& page = moveOut("_in", -side);
    page.setWidth(width - kWallWidth);
    page.setHeight(main_.displaynHeight - kWallHeight);
    // The web view gets whole units: a left edge of -20.5 becomes -20, a width of 639.5 becomes
    // 640.
    adZengamen_.place({std::trunc(page.x), std::trunc(page.y), std::round(page.width()), std::round(page.height())});
}

void Appjisha::_start()
{
    // Comes first because `_complete` shows the page only while the wall is on the stage. It needs
    // a wall owned by a shared pointer.
    main_.addChild(shared_from_this());
    if (adZengamen_.isFine())
        return _complete();
    loading_.visible = true;
    loading_.gotoAndPlay(1);
    adZengamen_.load();
}

void Appjisha::_complete()
{
    loading_.visible = false;
    // The page may finish after the wall was closed; it then stays hidden, and the next `_start`
    // shows it at once.
    if (isShown())
        adZengamen_.show();
}

void Appjisha::call_stop(int flag)
{
    removeFromParent();
    // The web view is not part of the clip, so it has to be hidden separately.
    adZengamen_.hide();
    main_.call_appJisha_stop(flag);
}

}  // namespace velmora
