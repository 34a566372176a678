/*
 * Draws the state of a Search, which it reads but never changes. open wires the boost button and
 * sets the start picture, show copies the search's last frame into the clips, and stop halts the
 * animations. The only way back to the owner is the onBoost callback. The fuel gauge is drawn with
 * a mask whose height follows the fullness.
 */
#include "game/explore/SearchView.h"

#include "common/Utility.h"
#include "game/explore/Search.h"
#include "system/Services.h"

#include <cmath>

namespace velmora {
namespace {

using engine::Bitmap;
using engine::Clip;

constexpr double search_bmp_min_scale = 0.01;
constexpr double search_bmp_max_scale = 0.7;
// The fuel's surface dips this far into the fuel, so that no seam shows.
constexpr double kSurfaceOverlap = 3;

}  // namespace

// The mask's height is read here as that of a full gauge, before boost_gauge_reload first changes
// it. This works because masker_ is declared ahead of boost_gauge_height_ and so is initialised
// first.
SearchView::SearchView(Clip& search_interface, Clip& speedLines)
    : view_(search_interface), speedLines_(speedLines), gearMC_(view_.child<Clip>("gearMC")),
      buttonMC_(view_.child<Clip>("buttonMC")), marker_(view_.child<Clip>("_marker")),
      searchBmpContainer_(view_.child<Clip>("searchBmpContainer")),
      picture_(searchBmpContainer_.add<Bitmap>(nullptr, Bitmap::kCentre)),
      time_txt_(view_.child<engine::TextField>("nokoriBox.time_txt")), masker_(view_.child("boost_gauge._masker")),
      suimenMC_(view_.child<Clip>("boost_gauge.suimenMC")), boost_gauge_height_(masker_.height())
{
    view_.visible = false;
    marker_.stop();
}

void SearchView::open(const PlanetData& planet, std::function<void()> onBoost)
{
    myClickManager().addEventListenerDownUp(
        buttonMC_, [this] { buttonMC_.gotoAndStop("onFrame"); },
        [this, onBoost = std::move(onBoost)] {
            playClick();
            buttonMC_.gotoAndStop("offFrame");
            view_.child<Clip>("pumpMC").gotoAndPlay("pumpFrame");
            onBoost();
        });
    picture_.picture = bitmapDataMaster().getPlanet(planet.getMyGroup(), planet.getPlanetNo(), 1);
    // A share of 1 means the whole way is left, so the planet starts at its smallest and darkest.
    showPlanet(1);
    boost_gauge_reload(0);
    marker_.play();
    view_.visible = true;
    view_.gotoAndPlay(1);
}

void SearchView::show(const Search& search)
{
    boost_gauge_reload(search.tank().fullness());
    showPlanet(search.shareLeft());
    nokori_timer_reload(search.nokoriSec());
    // Gear 0 rests on frame 1 and each gear has the frame after, so both clips need five frames.
    gearMC_.gotoAndStop(1 + search.boost().gear);
    speedLines_.gotoAndStop(1 + search.boost().gear);
}

void SearchView::stop()
{
    marker_.stop();
    view_.child<Clip>("tapMC").stop();
}

void SearchView::boost_gauge_reload(double fullness)
{
    masker_.setHeight(boost_gauge_height_ * fullness);
    // The mask is treated as rising from its y, so its top is y minus the height. With a full
    // height of 200 and a fullness of 0.25, the mask is 50 high and the surface lies 47 above its
    // foot.
    suimenMC_.y = masker_.y - masker_.height() + kSurfaceOverlap;
    suimenMC_.visible = fullness > 0;
    if (suimenMC_.visible)
        suimenMC_.play();
    else
        suimenMC_.stop();
}

void SearchView::showPlanet(double shareLeft)
{
    // The scale follows the share evenly but the darkness follows its square: halfway there, the
    // scale is 0.355 and the lightness only -0.25.
    searchBmpContainer_.setScale(std::lerp(search_bmp_max_scale, search_bmp_min_scale, shareLeft));
    searchBmpContainer_.color = engine::ColorTransform::lightness(-shareLeft * shareLeft);
}

void SearchView::nokori_timer_reload(int nokoriSec)
{
    time_txt_.setText(Utility::getTimeString(nokoriSec));
    if (nokoriSec == 0)
        showArrival();
}

void SearchView::showArrival()
{
    marker_.gotoAndStop(1);
    // The owner takes its listeners away when the search ends, so a finger still on the button may
    // bring no release to reset it.
    buttonMC_.gotoAndStop("offFrame");
    view_.child("tapMC").visible = false;
}

}  // namespace velmora
