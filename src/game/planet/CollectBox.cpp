/*
 * Shows a planet's production as text and as liquid in a bottle. collect_menu_reload() sets the
 * slower figures and ends in making_loop(), which refreshes the stock, the time and the target
 * level; wave_loop() steps the wave itself.
 */
#include "game/planet/CollectBox.h"

#include "data/PlanetData.h"
#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "game/planet/WaveGenerator.h"

namespace velmora {
namespace {

using engine::Clip;
using engine::TextField;

WaveGenerator& pourInto(Clip& waveContainer)
{
    constexpr std::uint32_t kStarlight = 0xFFFCDA;
    // The noise stays near half of its range, so the wave needs this much room to fill the bottle.
    constexpr double kHeadroom = 1.5;
    return waveContainer.add<WaveGenerator>(waveContainer.width(), waveContainer.height() * kHeadroom, kStarlight);
}

}  // namespace

CollectBox::CollectBox(Clip& box)
    : FadingBox(box), collect_btn_(box.child<Clip>("collect_btn")), bottleMC_(box.child<Clip>("bottleMC")),
      product_txt_(box.child<TextField>("product_txt")), time_txt_(box.child<TextField>("time_txt")),
      persecRp_(box.child<TextField>("persec_txt")), timeRp_(time_txt_),
      bottleCentre_(bottleMC_.child("waveContainer").stageBounds().centre()),
      waveg_(pourInto(bottleMC_.child<Clip>("waveContainer")))
{
    waveg_._start();
}

void CollectBox::collect_menu_reload(const PlanetData& planet)
{
    persecRp_.replace({{"WWWW", yieldText(planet, planet.getMyDataBase().getCreatePerSec(planet.getMyLevel()))}});
    box_.child<TextField>("bunbo_txt").setText("/" + yieldText(planet, planet.getProductLimit()));
    making_loop(planet);
}

void CollectBox::making_loop(const PlanetData& planet)
{
    product_txt_.setText(yieldText(planet, planet.getNowProduct()));
    // A full bottle sets the button playing; otherwise it is held on its first frame.
    if (planet.getNokoriSecond() == 0) {
        time_txt_.setText("생산완료");
        collect_btn_.play();
        waveg_.setWaveHeight(1);
        return;
    }
    const auto time = planet.getNokoriTime();
    timeRp_.replace({{"HH", time[0]}, {"MM", time[1]}, {"SS", time[2]}});
    collect_btn_.gotoAndStop(1);
    // With 15 of 60 seconds left the level is 0.75. The cast keeps the division from being cut to
    // a whole number.
    waveg_.setWaveHeight(1 - static_cast<double>(planet.getNokoriSecond()) / planet.getDurationTime());
}

void CollectBox::wave_loop()
{
    waveg_.play_loop();
}

void CollectBox::emptyBottle()
{
    waveg_.setWaveHeight(0);
    bottleMC_.gotoAndPlay(2);
}

}  // namespace velmora
