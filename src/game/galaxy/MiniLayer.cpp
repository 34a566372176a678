#include "game/galaxy/MiniLayer.h"

#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/WorldLayout.h"
#include "system/Services.h"

#include <cctype>

namespace velmora {
namespace {

// The layers, which the four miniatures share. The Sun stands between the halves of the orbits.
constexpr int kBackgroundLayer = 0;
constexpr int kFarOrbitLayer = 1;
constexpr int kCentreLayer = 2;
constexpr int kNearOrbitLayer = 3;
constexpr int kOrbitingLayer = 4;

constexpr int kSolarSystem = 1;
constexpr int kBlackHole = 4;
constexpr int kMoon = 4;

// The instance that marks a body's place: "_sun" for the symbol "Sun".
std::string placeName(const BodyLayout& body)
{
    std::string name = "_" + std::string{body.symbol};
    name[1] = static_cast<char>(std::tolower(name[1]));
    return name;
}

// Over a galaxy's own light a halo is only glare, and figures of full size would hide their neighbours.
void trimForMiniature(const BasePlanetMC& planet)
{
    constexpr double kFigureScale = 0.55;
    if (auto* halo = planet.halo())
        halo->visible = false;
    if (auto* figure = planet.getSeizaContainer()) {
        figure->setScale(figure->scaleX * kFigureScale);
        figure->setPosition(figure->position() * kFigureScale);
    }
}

// Out to the farthest planet that has a level. The Moon has no orbit round the Sun.
int exploredOrbits()
{
    int planetNo = Pro::GROUP_1_PLANET_NUM;
    while (planetNo > 0 && savedata().getPlanetLv(kSolarSystem, planetNo) <= 0)
        --planetNo;
    return planetNo >= kMoon ? planetNo - 1 : planetNo;
}

}  // namespace

MiniLayer::MiniLayer(int groupNo)
    : Clip("MiniLayer" + std::to_string(groupNo)), groupNo_(groupNo),
      // The black hole's small background reaches into the solar system's, and takes the taps there.
      background_(groupNo == kBlackHole ? create3DImage(child("bgContainer"), kBackgroundLayer + 1)
                                        : create3DImage(child("_bg"), kBackgroundLayer))
{
    container_->name = symbol();
    background_.takesTaps = true;
    for (const auto& body : WorldLayout::of(groupNo).bodies)
        addPlanet(body);
    if (groupNo == kSolarSystem) {
        farOrbits_ = &create3DImage(child("_top"), kFarOrbitLayer);
        nearOrbits_ = &create3DImage(child("_bottom"), kNearOrbitLayer);
    }
    _reload();
}

void MiniLayer::addPlanet(const BodyLayout& body)
{
    const auto planet = BasePlanetMC::create(groupNo_, body);
    trimForMiniature(*planet);
    auto& place = child<Container>(placeName(body));
    place.addChild(planet);
    const bool crossesOrbits = groupNo_ == kSolarSystem && !planet->isSpecial();
    auto& plane = create3DImage(place, crossesOrbits ? kOrbitingLayer : kCentreLayer);
    plane.name = body.symbol;
    planets_.push_back({*planet, plane});
}

ClipPlane& MiniLayer::create3DImage(engine::DisplayObject& clip, int layerIndex)
{
    auto& plane = container_->add<ClipPlane>(clip);
    plane.layerIndex = layerIndex;
    return plane;
}

void MiniLayer::_reload()
{
    constexpr double kAsleepAlpha = 0.4;
    background_.alpha = savedata().getSpPlanetLv(groupNo_) > 0 ? 1 : kAsleepAlpha;
    for (const auto& [clip, plane] : planets_) {
        clip.image_reload(1);
        plane.redraw();
    }
    if (farOrbits_)
        orbit_reload();
    visible_check();
}

void MiniLayer::visible_check()
{
    for (const auto& [clip, plane] : planets_)
        plane.visible = clip.level() > 0;
    if (farOrbits_)
        farOrbits_->alpha = nearOrbits_->alpha = exploredOrbits() > 0 ? 1 : 0;
}

void MiniLayer::orbit_reload()
{
    const int orbits = std::max(1, exploredOrbits());
    showPicture(child<Container>("_top"), bitmapDataMaster().getOrbitLineTop(orbits));
    showPicture(child<Container>("_bottom"), bitmapDataMaster().getOrbitLineBottom(orbits));
    farOrbits_->redraw();
    nearOrbits_->redraw();
}

}  // namespace velmora
