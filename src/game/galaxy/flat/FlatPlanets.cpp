/*
 * Runs the planets of the flat view as siblings in one layer, with their orbit lines in a
 * container at the bottom. addPlanet() and addDetail() register planets and their markers;
 * play_loop() then does the work of each frame. It moves the planets first, because markers take
 * their places from the new positions, and sorts the depth last.
 */
#include "game/galaxy/flat/FlatPlanets.h"

#include "common/Utility.h"
#include "data/PlanetData.h"
#include "engine/Shape.h"
#include "game/galaxy/BasePlanetMC.h"

#include <glm/common.hpp>

#include <algorithm>

namespace velmora {
namespace {

constexpr double kUnscaledSize = 100;
constexpr double kMarkerScale = 0.8;
constexpr double kLineWidth = 1;
constexpr auto kLineColor = engine::Color::rgb(0xAED7FF, 0.6);

// Makes `object` the child just above or just below `other`, if the two share a parent.
void putNextTo(engine::DisplayObject& object, const engine::DisplayObject& other, bool above)
{
    auto* parent = object.parent();
    if (!parent || parent != other.parent())
        return;
    // Once the object is on top, taking it out no longer shifts the other's index.
    object.bringToFront();
    // With the other at index 3, above puts the object at 4; below puts it at 3 and moves the
    // other up to 4.
    parent->setChildIndex(object, parent->childIndex(other) + (above ? 1 : 0));
}

}  // namespace

FlatPlanets::FlatPlanets(engine::Container& layer) : layer_(layer), lines_(engine::make<engine::Container>())
{
    lines_->name = "orbitalLineContainer";
    lines_->touchable = false;
    layer_.addChildAt(lines_, 0);
}

bool FlatPlanets::addPlanet(const Planet& planet, std::optional<OrbitData> orbit, PlanetData* data)
{
    if (bodyOf(*planet))
        return false;
    layer_.addChild(planet);
    // Width and height are compared separately: orbits of 300 x 100 and 200 x 150 give 300 x 150.
    if (orbit)
        maxOrbitalSize_ = glm::max(maxOrbitalSize_, {orbit->orbitalWidth(), orbit->orbitalHeight()});
    else
        centre_ = planet.get();
    // Moves the orbit away, so its size has to be read before this.
    bodies_.push_back({planet, std::move(orbit), data});
    if (data)
        addDetail(planet, *data);
    return true;
}

void FlatPlanets::addDetail(const Planet& planet, PlanetData& data)
{
    if (detailOf(planet.get()))
        return;
    // The size is fixed at registration, so a later change of scale does not shift the marker. A
    // scale of 0.8 gives 80, and place() then puts the marker 40 to the right and 40 up.
    details_.push_back({planet, &data, kUnscaledSize * planet->scaleY});
    auto& marker = planet->getCompMC();
    marker.visible = marker.touchable = false;
    marker.stop();
    // It stands to the upper right, so it is mirrored for its tail to point at the planet.
    marker.scaleY = kMarkerScale * planet->scaleY;
    marker.scaleX = -marker.scaleY;
    // The marker becomes a child of the layer, not of the planet, so place() has to move it along
    // and _remove() has to take it out.
    layer_.addChild(marker.shared_from_this());
}

std::vector<BasePlanetMC*> FlatPlanets::getPlanetList() const
{
    std::vector<BasePlanetMC*> planets;
    for (const auto& body : bodies_)
        planets.push_back(body.planet.get());
    return planets;
}

// The pointer leads into the vector, so it must not be kept across an addPlanet(), which may move
// the elements.
FlatPlanets::Body* FlatPlanets::bodyOf(const BasePlanetMC& planet)
{
    const auto found = std::ranges::find(bodies_, &planet, [](const Body& body) { return body.planet.get(); });
    return found == bodies_.end() ? nullptr : &*found;
}

const FlatPlanets::Detail* FlatPlanets::detailOf(const engine::DisplayObject* planet) const
{
    const auto found = std::ranges::find_if(details_, [&](const Detail& each) { return each.planet.get() == planet; });
    return found == details_.end() ? nullptr : &*found;
}

// Counts the data given to addPlanet(); data handed over through addDetail() alone does not enter
// the body.
int FlatPlanets::getExistPlanetNum() const
{
    return static_cast<int>(std::ranges::count_if(bodies_, [](const Body& body) { return body.data != nullptr; }));
}

// Takes a snapshot: getKaihouNum() keeps the old number after a level change until this runs
// again.
void FlatPlanets::kaihou_counting()
{
    const auto hasLevel = [](const Body& body) { return body.data && body.data->getMyLevel() > 0; };
    withLevel_ = static_cast<int>(std::ranges::count_if(bodies_, hasLevel));
}

// Does nothing for an unknown planet, one without an orbit or one already traced. The line is
// placed at the orbit's centre, and place() keeps it there when the centre moves.
void FlatPlanets::traceOrbit(const BasePlanetMC& planet)
{
    auto* body = bodyOf(planet);
    if (!body || !body->orbit || body->orbitLine)
        return;
    auto& line = lines_->add<engine::Shape>();
    line.stroke(body->orbit->getOrbitalDataList(), false, kLineWidth, kLineColor);
    line.setPosition(body->orbit->getCenter().position());
    body->orbitLine = &line;
}

void FlatPlanets::disposeOrbit()
{
    // Clearing each pointer lets traceOrbit() draw that line again later.
    for (auto& body : bodies_) {
        if (auto* line = std::exchange(body.orbitLine, nullptr))
            line->removeFromParent();
    }
}

void FlatPlanets::play_loop()
{
    reloadDetail();
    for (auto& body : bodies_) {
        if (body.orbit) {
            body.orbit->my_loop();
            body.planet->setPosition(body.orbit->now());
        }
    }
    for (const auto& detail : details_)
        place(detail);
    sortDepth();
}

void FlatPlanets::reloadDetail()
{
    for (const auto& detail : details_)
        detail.planet->getCompMC().visible = detail.data->isCompleted();
}

void FlatPlanets::place(const Detail& detail)
{
    auto& planet = *detail.planet;
    const auto state = detail.data->getConstructedFlg();
    // Hidden in these two states only, whereas the orbit line shows in Found alone; in any further
    // state the planet appears without its line.
    planet.visible = state != ExploreState::NotBegun && state != ExploreState::Exploring;
    planet.getCompMC().setPosition(planet.position() + engine::Point{1, -1} * (detail.defaultSize / 2));
    if (const auto* body = bodyOf(planet); body && body->orbitLine) {
        body->orbitLine->visible = state == ExploreState::Found;
        body->orbitLine->setPosition(body->orbit->getCenter().position());
    }
}

void FlatPlanets::sortDepth()
{
    std::vector<engine::DisplayObject*> orbiting;
    for (const auto& body : bodies_) {
        if (body.orbit)
            orbiting.push_back(body.planet.get());
    }
    // Orders the orbiting planets among themselves first. The pass below then sets each directly
    // above or below its own centre, and would be undone if the sort came after it.
    Utility::sortY(std::move(orbiting), layer_);
    for (const auto& body : bodies_) {
        if (body.orbit)
            putNextTo(*body.planet, body.orbit->getCenter(), body.orbit->isFront());
    }
}

// Takes the markers and the line container out of the layer; the planets themselves stay its
// children. The bodies go before the lines, so no body is left pointing at a removed line.
void FlatPlanets::_remove()
{
    for (const auto& detail : std::exchange(details_, {}))
        layer_.removeChild(detail.planet->getCompMC());
    bodies_.clear();
    centre_ = nullptr;
    lines_->removeChildren();
    lines_->removeFromParent();
}

}  // namespace velmora
