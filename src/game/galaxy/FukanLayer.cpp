/*
 * Steers the galaxy worlds through fades that advance one step per frame. `play_loop` moves the
 * fade on, applies the pointer input gathered since it was last taken, then runs the world started
 * last. The worlds call back through the observer methods, which keep the viewed planet and its
 * detail box current and start the dive. From that moment until `_fukki`, `steerableWorld` gives
 * none, so no steering reaches a world.
 */
#include "game/galaxy/FukanLayer.h"

#include "common/MyUtil.h"
#include "engine/Runtime.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/GalaxyWorld1.h"
#include "game/galaxy/WorldLayout.h"

namespace velmora {
namespace {

constexpr int kFadeFrames = 24;
constexpr int kDiveFrames = 20;
constexpr double kLeavingSpeed = 20;
constexpr int kFramesPerUfoRoll = 361;

}  // namespace

FukanLayer::FukanLayer(GalaxyHost& parentMC)
    : PlanetLayer("FukanLayer", parentMC, 0), galaxyBackdrop_(child<Clip>("galaxy_bg")), cover_(child("blackoutMC")),
      pointer_(onPointer.connect([this](const engine::PointerEvent& event) { pointerEvent(event); }))
{
    engine::runtime().input().mode = engine::Input::Mode::Gestures;
}

GalaxyWorldBase* FukanLayer::worldOf(int groupNo) const
{
    const auto found = worlds_.find(groupNo);
    return found == worlds_.end() ? nullptr : found->second.get();
}

bool FukanLayer::isAwayFromDefault() const
{
    return getWorld() && !getWorld()->isAtDefaultPosition();
}

void FukanLayer::setView3D(int groupNo, bool sameReset)
{
    visible = galaxyBackdrop_.visible = true;
    if (sameReset && groupNo == viewLayerNo_)
        return getWorld()->toDefaultCameraPosition();

    // The other worlds are stopped and taken off the layer but stay in the map, so showing one
    // again needs no rebuilding.
    for (const auto& [worldNo, world] : worlds_) {
        if (worldNo != groupNo) {
            world->_stop();
            world->removeFromParent();
        }
    }
    startWorld(groupNo);
    beginTransition(Transition::FadeIn);
}

void FukanLayer::startWorld(int groupNo)
{
    galaxyBackdrop_.gotoAndStop(WorldLayout::of(groupNo).backdropLabel);
    prepareWorld(groupNo);
    auto& world = worlds_[groupNo];
    // Both numbers must be set before `_start`, because its callbacks into this layer read them.
    viewLayerNo_ = lastStartedNo_ = groupNo;
    addChild(world);
    world->_start();
}

void FukanLayer::prepareWorld(int groupNo)
{
    // The base is private, so the conversion has to happen here, inside the class, and not within
    // `engine::make`.
    WorldObserver& observer = *this;
    // The lookup adds an empty entry for a new number. It must be filled at once, since the loops
    // over `worlds_` use each entry without a check.
    auto& world = worlds_[groupNo];
    if (!world)
        world = groupNo == 1 ? engine::make<GalaxyWorld1>(observer) : engine::make<GalaxyWorld>(groupNo, observer);
}

void FukanLayer::toSetDirectPlanet(int groupNo, int planetNo)
{
    setView3D(groupNo, false);
    getWorld()->setViewPlanet(planetNo);
    // Set last, because selecting the planet clears the crumb. The end of the fade-in then passes
    // it to `startMidashi`. If the galaxy has no such planet, nothing is selected and the crumb
    // stays 0.
    crumbPlanetNo_ = viewingPlanet_ ? planetNo : 0;
}

void FukanLayer::image_reload()
{
    for (const auto& [worldNo, world] : worlds_)
        world->image_reload();
}

void FukanLayer::toNextPlanet()
{
    if (auto* world = steerableWorld())
        world->toNextPlanet();
}

void FukanLayer::toPrevPlanet()
{
    if (auto* world = steerableWorld())
        world->toPrevPlanet();
}

bool FukanLayer::gotoPlanet()
{
    return steerableWorld() && getWorld()->gotoPlanet();
}

void FukanLayer::toCameraDefaultPosition()
{
    if (isDiving())
        return;
    if (auto* world = getWorld())
        world->toDefaultCameraPosition();
    crumbPlanetNo_ = 0;
    parentMC().startMidashi(viewLayerNo_, 0);
}

void FukanLayer::toMiniLayer()
{
    if (isDiving())
        return;
    beginTransition(Transition::Leave);
    setViewingPlanet(nullptr);
}

void FukanLayer::_stop()
{
    // The world is looked up by `viewLayerNo_`, so it has to be stopped before that number becomes
    // 0.
    if (auto* world = getWorld())
        world->_stop();
    viewLayerNo_ = 0;
    visible = cover_.visible = false;
    transition_ = Transition::Idle;
    divePlanetNo_.reset();
    setViewingPlanet(nullptr);
}

void FukanLayer::_taiki()
{
    // Forgets input gathered so far, so that it cannot move the world later.
    drag_ = {};
    pendingZoom_.reset();
}

void FukanLayer::_fukki()
{
    // A dive with an idle transition is one whose fade has run to its end. A fade still under way
    // is left to finish.
    if (isDiving() && isIdle()) {
        divePlanetNo_.reset();
        cover_.visible = false;
        parentMC().visibleDetailBox(true);
    }
    for (const auto& [worldNo, world] : worlds_)
        world->_fukki();
}

void FukanLayer::setViewingPlanet(BasePlanetMC* planet)
{
    // Selecting the same planet again reports nothing. The new value is stored before the host is
    // told, so a host that asks for the viewed planet gets the new one.
    if (std::exchange(viewingPlanet_, planet) == planet)
        return;
    parentMC().selectMC_reload();
    if (std::exchange(crumbPlanetNo_, 0) != 0)
        parentMC().startMidashi(viewLayerNo_, 0);
}

void FukanLayer::cameraMoveEnd(const GalaxyWorldBase& world, engine::Point fromCentre)
{
    // The box needs a planet to describe, and a move that ends in a world other than the last one
    // started must not place it.
    if (!viewingPlanet_ || &world != worldOf(lastStartedNo_))
        return;
    parentMC().detail_reload(world.getLayerNo(), viewingPlanet_->_id());
    parentMC().setDetailBox(engine::kStageCentre + fromCentre, viewingPlanet_->_id());
}

void FukanLayer::toDiveFadeout()
{
    divePlanetNo_ = viewingPlanet_->_id();
    parentMC().beginSceneChange();
    parentMC().visibleDetailBox(false);
    // On top, the cover also keeps taps from the planets and the UFO.
    cover_.bringToFront();
    beginTransition(Transition::Dive);
}

void FukanLayer::play_loop()
{
    PlanetLayer::play_loop();
    transition_loop();
    move_loop();
    world_loop();
}

void FukanLayer::beginTransition(Transition transition)
{
    transition_ = transition;
    transitionFrames_ = 0;
    cover_.visible = true;
    cover_.alpha = transition == Transition::FadeIn ? 1 : 0;
}

void FukanLayer::transition_loop()
{
    if (isIdle())
        return;
    // The cover's alpha follows the share of frames done: frame 6 of a 24-frame fade-in leaves it
    // at 0.75, frame 5 of a 20-frame dive brings it to 0.25.
    const int length = transition_ == Transition::Dive ? kDiveFrames : kFadeFrames;
    const double progress = static_cast<double>(++transitionFrames_) / length;
    cover_.alpha = transition_ == Transition::FadeIn ? 1 - progress : progress;
    // The world recedes from the camera by 20 a frame, 480 over the whole fade.
    if (transition_ == Transition::Leave && getWorld())
        getWorld()->myWorld().z += kLeavingSpeed;
    if (transitionFrames_ == length)
        finishTransition();
}

void FukanLayer::finishTransition()
{
    // The state becomes idle before the host is called, so the calls below already see a finished
    // transition.
    switch (std::exchange(transition_, Transition::Idle)) {
    case Transition::FadeIn:
        cover_.visible = false;
        parentMC().startMidashi(viewLayerNo_, crumbPlanetNo_);
        break;
    case Transition::Leave: _stop(); break;
    case Transition::Dive:
        // The camera is put back while the cover is fully opaque, so the jump is not seen. The
        // cover stays up until `_fukki`.
        getWorld()->resetDive();
        parentMC().toUpgradeScene(viewLayerNo_, *divePlanetNo_);
        break;
    case Transition::Idle: break;
    }
}

void FukanLayer::pointerEvent(const engine::PointerEvent& event)
{
    drag_.record(event);
    if (event.kind != engine::Pointer::Zoom)
        return;
    // A factor of exactly 1 both ways is no pinch; while the pointer is down it only updates the
    // drag's position. Otherwise the x factor is used unless it is 1: (1, 1.2) gives 1.2. A later
    // pinch in the same frame replaces an earlier one.
    if (event.zoom == engine::Point{1, 1} && drag_.isDown())
        drag_.setLastMoveMemento(event.position);
    else
        pendingZoom_ = event.zoom.x != 1 ? event.zoom.x : event.zoom.y;
}

void FukanLayer::move_loop()
{
    if (!isIdle() || parentMC().willSceneChange())
        return;
    // Both are taken even if only one is used, so nothing is left over for a later frame. A pinch
    // wins over a drag, and during a dive both are dropped.
    const auto way = drag_.take();
    const auto zoom = std::exchange(pendingZoom_, std::nullopt);
    if (!way && !zoom)
        return;
    if (auto* world = steerableWorld()) {
        if (zoom)
            world->mouseZoom(*zoom);
        else
            world->mouseMove({way->x, -way->y});
    }
    parentMC().midashiMC_event_reload();
}

void FukanLayer::world_loop()
{
    framesSinceUfoRoll_ = (framesSinceUfoRoll_ + 1) % kFramesPerUfoRoll;
    // The counter wraps from 360 to 0, and only in that frame is the random number drawn.
    const bool ufoComes = framesSinceUfoRoll_ == 0 && MyUtil::xGetRandom(1, 2) == 1;
    // This is the world started last, even after `_stop` has set the shown galaxy to 0; its own
    // running flag then makes `play_loop` return at once.
    if (auto* world = worldOf(lastStartedNo_)) {
        world->play_loop();
        if (ufoComes)
            world->toAppearUFO();
    }
}

}  // namespace velmora
