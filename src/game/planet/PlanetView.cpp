/*
 * Dresses the scene for one planet at each call of show: sky, name bar, picture, accessory, ring
 * and building site. The planet and ring bitmaps are made once and then given new pictures, while
 * an accessory clip is replaced only when its symbol changes. The constructor moves the name bar
 * and draws the names of the current galaxy ahead of time.
 */
#include "game/planet/PlanetView.h"

#include "engine/DrawList.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Bitmap;
using engine::Clip;

// Indexed by group number minus one, so the order must follow the group numbers: group 2 gets
// "winter". The lookup with at() throws for a group outside the table.
constexpr std::array<std::string_view, Pro::GROUP_NUM> kSkies{"milkyway", "winter", "summer", "blackhole"};

// Large outlined letters are slow to rasterise. Drawing the galaxy's names once behind the curtain leaves them in the
// font's cache, which keeps that out of the frame that steps to another planet.
void prepareNames(const engine::TextStyle& style, int groupNo)
{
    std::string names{pro().getSpecialPlanetName(groupNo)};
    for (int planetNo = 1; planetNo <= Pro::getExistGroupLimit(groupNo); ++planetNo)
        names += pro().getPlanetName(groupNo, planetNo);

    engine::DrawList unseen;
    // Drawn at the display's density, so that the letters prepared are of the size the screen will
    // need.
    unseen.density = engine::runtime().density;
    const auto sample = engine::make<engine::TextField>(engine::Point{}, style);
    sample->setText(names);
    sample->drawContent(unseen, {});
}

}  // namespace

PlanetView::PlanetView(Clip& scene)
    : scene_(scene), planetBmp_(scene.child<Clip>("_planet").add<Bitmap>(nullptr, Bitmap::kCentre)),
      ringBmp_(engine::make<Bitmap>(nullptr, Bitmap::kCentre)),
      accessoryContainer_(scene.child<Clip>("accessoryContainer"))
{
    // A relative move, so it must happen once per scene; a second view on the same scene would
    // shift the bar again.
    scene_.child("name_bar").y -= Main::getInstance().verticalMargin();
    scene_.child<Clip>("constMC").stop();
    prepareNames(scene_.child<engine::TextField>("name_bar.name_txt").style(), Main::getInstance().readGroupNo);
}

void PlanetView::show(const PlanetData& planet)
{
    scene_.child<Clip>("galaxy_bg").gotoAndStop(kSkies.at(planet.getMyGroup() - 1));
    scene_.child<engine::TextField>("name_bar.name_txt").setText(planet.getMyName());
    scene_.child<engine::TextField>("name_bar.lv_txt").setText("Lv." + std::to_string(planet.getMyLevel()));
    setPicture(planet);
    setAccesary(planet);
    setRing(planet);

    auto& constMC = scene_.child<Clip>("constMC");
    // This block has to follow setRing, which may have just made the ring visible; a building site
    // hides it again.
    constMC.visible = rankupStateOf(planet) != RankupState::None;
    if (constMC.visible) {
        constMC.play();
        ringBmp_->visible = false;
    } else {
        constMC.stop();
    }
}

void PlanetView::setPicture(const PlanetData& planet)
{
    constexpr double kUnexploredLightness = -0.6;
    planetBmp_.picture = planetPicture(planet, planet.getMyLevel());
    // Below level 1 the picture is darkened; from level 1 on a lightness of 0 is set, which also
    // undoes the darkening left by a planet shown earlier.
    planetBmp_.color = engine::ColorTransform::lightness(planet.getMyLevel() >= 1 ? 0 : kUnexploredLightness);
}

void PlanetView::setAccesary(const PlanetData& planet)
{
    // One that stays the same plays on, or moons would jump back at every collect.
    const auto symbol = accessorySymbol(planet);
    // The exchange stores the new symbol and hands back the old one, so the comparison is with
    // what the container held before.
    if (std::exchange(accessorySymbol_, symbol) == symbol)
        return;
    accessoryContainer_.removeChildren();
    // A symbol that the library lacks leaves the container empty.
    if (const auto& library = engine::runtime().library(); library.hasSymbol(symbol))
        accessoryContainer_.addChild(library.create(symbol));
}

void PlanetView::setRing(const PlanetData& planet)
{
    const PlanetId id{planet.getMyGroup(), planet.getPlanetNo()};
    if (planet.getRingLv() < 1) {
        ringBmp_->visible = false;
    } else if (const auto ring = bitmapDataMaster().getRing(id.groupNo, id.planetNo, planet.getRingLv())) {
        ringBmp_->picture = ring;
        ringBmp_->visible = true;
        // One bitmap serves both layers, and which one it joins is decided anew for each planet.
        scene_.child<Clip>(Pro::isRingBehind(id) ? "ringBehind" : "ringInFront").addChild(ringBmp_);
    }
}

}  // namespace velmora
