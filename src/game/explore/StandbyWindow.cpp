/*
 * Fills the offer from a planet's data and runs the window's timeline. `open` hooks up the button,
 * sets picture, time and price, and plays from frame 1. `close` first takes the button's listener
 * away, then plays the closing part or hides the clip at once. The closing animation needs no
 * further call, because the script on the last frame hides the clip.
 */
#include "game/explore/StandbyWindow.h"

#include "common/MyUtil.h"
#include "common/Utility.h"
#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Bitmap;
using engine::Clip;
using engine::TextField;

constexpr engine::Color kSilhouette{0.1F, 0.1F, 0.1F};

}  // namespace

StandbyWindow::StandbyWindow(Clip& standby_window_animation)
    : animation_(standby_window_animation), window_(animation_.child<Clip>("standby_window")),
      done_btn_(window_.child<Clip>("done_btn")),
      silhouette_(window_.child<Clip>("bmpContainer").add<Bitmap>(nullptr, Bitmap::kCentre)),
      stCostRp_(done_btn_.child<TextField>("cost_txt"))
{
    silhouette_.color = engine::ColorTransform::tint(kSilhouette);
    animation_.setFrameScript(animation_.totalFrames(), [this] { hide(); });
    hide();
}

void StandbyWindow::open(const PlanetData& planet, std::function<void()> onPay)
{
    myClickManager().addEventListener(done_btn_, std::move(onPay));
    silhouette_.picture = bitmapDataMaster().getPlanet(planet.getMyGroup(), planet.getPlanetNo(), 1);
    window_.child<TextField>("timeMC.time_txt").setText(Utility::getTimeString(toInt(planet.getConstructTime(0))));
    showPrice(planet.getUpgradeCost(0));
    animation_.visible = true;
    animation_.gotoAndPlay(1);
}

void StandbyWindow::showPrice(double price)
{
    // A price equal to the money in hand counts as payable: 100 against 100 passes true to the
    // markup, 101 against 100 passes false.
    stCostRp_.replace({{"CCCC", priceMarkup(MyUtil::numberFormat(price), price <= savedata().money())}});
    placeBefore(done_btn_.child("starSymbol"), done_btn_.child("cost_txt"));
}

void StandbyWindow::close()
{
    // The button still shows while the window closes, and a second tap must not pay again.
    myClickManager().removeEventListener(done_btn_);
    // The closing part plays only from the frame of the first label. On any other frame, such as
    // one midway through the opening, the window disappears at once.
    if (animation_.currentFrame() == animation_.labels().front().frame)
        animation_.gotoAndPlay("closeFrame");
    else
        hide();
}

void StandbyWindow::hide()
{
    animation_.stop();
    animation_.visible = false;
}

}  // namespace velmora
