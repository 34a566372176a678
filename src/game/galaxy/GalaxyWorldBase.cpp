/*
 * Runs one galaxy's 3D scene: it builds the planets from the layout, then moves, sorts and renders
 * them each frame between `_start` and `_stop`. The camera object carries out the moves, while
 * this class decides when one may begin and tells the observer which planet is viewed. Requests
 * made during a move are dropped, except for a dive, which throws. `play_loop` notices the end of
 * a move and has the detail box placed and shown.
 */
#include "game/galaxy/GalaxyWorldBase.h"

#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/GalaxyViewport.h"
#include "game/galaxy/WorldLayout.h"
#include "game/galaxy/WorldObserver.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

constexpr double kFarPlane = 7000;
constexpr int kFramesPerCheck = 25;
// Leaves room for each planet's companion planes.
constexpr int kLayersPerPlanet = 10;

}  // namespace

GalaxyWorldBase::GalaxyWorldBase(int groupNo, WorldObserver& observer)
    : layout_(WorldLayout::of(groupNo)), observer_(observer), viewport_(add<GalaxyViewport>(kFarPlane)),
      myWorld_(viewport_.world_init(std::make_shared<engine::Object3D>())), camera_(myWorld_, layout_),
      ufo_(myWorld_, [this] { observer_.host().touchUFO(); })
{
    name = myWorld_.name = layout_.name;
    for (const auto& body : layout_.bodies)
        addPlanet(body);
}

void GalaxyWorldBase::addPlanet(const BodyLayout& body)
{
    // A moon is hung on its primary's plane, so the layout must list the primary first. If none is
    // found, the body goes straight into the world.
    const auto* primary = getPlanetByNo(body.primaryNo);
    const auto& planet = planets_.emplace_back(layout_, body, primary ? primary->plane() : myWorld_);
    // The widest orbit of all bodies, handed to the camera with each drag and pinch.
    myMaxRadius_ = std::max(myMaxRadius_, planet.orbitRadius());
    // The handler keeps a reference to the planet, so elements of `planets_` must stay where they
    // are in memory.
    taps_.push_back(planet.plane().onTap.connect([this, &planet] { tapPlanet(planet); }));
}

void GalaxyWorldBase::_start()
{
    camera_.reset();
    for (auto& planet : planets_)
        planet.start();
    _fukki();
    // Must be set before the `play_loop` call below, which does nothing without it.
    running_ = true;
    framesSinceCheck_ = 0;
    // The depth order and the orbit rings go by the last render, which is that of another view.
    renderer_loop();
    play_loop();
    observer_.setViewingPlanet(nullptr);
}

void GalaxyWorldBase::_stop()
{
    running_ = false;
    for (auto& planet : planets_)
        planet.stop();
    camera_.reset();
}

void GalaxyWorldBase::_fukki()
{
    complete_check();
    image_reload();
    for (auto& planet : planets_)
        planet.line_check();
}

void GalaxyWorldBase::image_reload()
{
    for (auto& planet : planets_)
        planet.image_reload();
}

void GalaxyWorldBase::play_loop()
{
    if (!running_)
        return;
    for (auto& planet : planets_) {
        // Orbits stand still while the camera moves, so a planet being centred does not drift away
        // from the camera's target.
        if (camera_.isAtRest())
            planet.orbit_loop();
        planet.line_check();
        planet.fadeConstellation();
    }
    if (++framesSinceCheck_ == kFramesPerCheck) {
        framesSinceCheck_ = 0;
        complete_check();
    }
    ufo_.ufo_loop();
    sortByDepth();
    renderer_loop();
    // The camera steps after the render, so its new position shows in the next frame. A true
    // result marks the end of a move.
    if (camera_.play_loop())
        cameraMoveEnd();
}

void GalaxyWorldBase::renderer_loop()
{
    viewport_.render();
}

void GalaxyWorldBase::complete_check()
{
    for (auto& planet : planets_)
        planet.complete_check(overlays_);
}

void GalaxyWorldBase::sortByDepth()
{
    std::vector<WorldPlanet*> farToNear;
    for (auto& planet : planets_) {
        // Planets without a depth are left out and keep the layers they had.
        if (planet.plane().depth())
            farToNear.push_back(&planet);
    }
    std::ranges::sort(farToNear, std::greater{}, [](const WorldPlanet* planet) { return planet->plane().depth(); });
    // Farthest first, in steps of ten: three planets start at layers 1, 11 and 21.
    for (int layerIndex = 1; auto* planet : farToNear) {
        planet->sortAccessaryLayerIndex(layerIndex);
        layerIndex += kLayersPerPlanet;
    }
}

int GalaxyWorldBase::getLayerNo() const
{
    return layout_.groupNo;
}

WorldPlanet* GalaxyWorldBase::getPlanetByNo(int planetNo)
{
    const auto found = std::ranges::find(planets_, planetNo, [](const auto& planet) { return planet.clip()._id(); });
    return found == planets_.end() ? nullptr : &*found;
}

WorldPlanet* GalaxyWorldBase::viewedPlanet()
{
    const auto* viewed = observer_.viewingPlanet();
    // The observer may hold a planet of another galaxy whose number also exists here, so the group
    // is compared first.
    return viewed && viewed->groupNo() == getLayerNo() ? getPlanetByNo(viewed->_id()) : nullptr;
}

void GalaxyWorldBase::setViewPlanet(int planetNo)
{
    if (const auto* planet = getPlanetByNo(planetNo))
        moveCamera(*planet);
}

void GalaxyWorldBase::moveCamera(const WorldPlanet& planet)
{
    if (isMovingCamera())
        return;
    _setLockOn(planet);
    // The box stays hidden during the move; `cameraMoveEnd` shows it again at the new planet's
    // place.
    observer_.host().visibleDetailBox(false);
    camera_.centreOn(planet);
    observer_.setViewingPlanet(&planet.clip());
}

void GalaxyWorldBase::cameraMoveEnd()
{
    const auto* viewed = viewedPlanet();
    // The box is filled and placed before it is shown. With no planet viewed, it is hidden
    // instead.
    if (viewed)
        observer_.cameraMoveEnd(*this, viewed->detailPoint());
    observer_.host().visibleDetailBox(viewed != nullptr);
}

bool GalaxyWorldBase::gotoPlanet()
{
    // A world that lets the player enter planets must override this.
    throw std::logic_error{"abstruct methods please override"};
}

void GalaxyWorldBase::moveCameraDive(const WorldPlanet& planet)
{
    // Unlike the other moves, this one does not quietly ignore a bad moment: callers have to check
    // `isMovingCamera` first.
    if (isMovingCamera())
        throw std::logic_error{"カメラ動いてるのになぜ呼び出すのはダメ"};
    camera_.diveInto(planet);
    observer_.toDiveFadeout();
}

void GalaxyWorldBase::resetDive()
{
    camera_.resetDive();
    // Rendered at once, because the last picture still shows the view from the dive.
    renderer_loop();
}

void GalaxyWorldBase::toDefaultCameraPosition()
{
    if (isMovingCamera())
        return;
    dropPlanet();
    // The host is asked to look again only when the camera calls back, not when the return is
    // requested.
    camera_.returnToDefault([this] { reload_midashi(); });
}

void GalaxyWorldBase::reload_midashi()
{
    observer_.host().midashiMC_event_reload();
}

void GalaxyWorldBase::mouseMove(engine::Point step)
{
    if (isMovingCamera())
        return;
    // Letting go of the planet comes first, so the lock on it is released before the camera is
    // dragged.
    dropPlanet();
    camera_.drag(step, myMaxRadius_);
}

void GalaxyWorldBase::mouseZoom(double factor)
{
    if (isMovingCamera())
        return;
    dropPlanet();
    camera_.pinch(factor, myMaxRadius_);
}

void GalaxyWorldBase::dropPlanet()
{
    _stopLockon();
    observer_.setViewingPlanet(nullptr);
    observer_.host().visibleDetailBox(false);
}

}  // namespace velmora
