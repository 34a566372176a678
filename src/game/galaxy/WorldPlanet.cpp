/*
 * Builds a planet as one main plane with its picture parts as child planes, so moving the main
 * plane carries the parts along. The constructor makes the planes, start() picks a place on the
 * orbit and adds the ring, and orbit_loop() moves the planet. The check methods then copy levels
 * and rank-up states from the clip and the saved game into visibility and marker frames. The orbit
 * ring is a sibling of the main plane rather than a child, so it is hidden and removed separately.
 */
#include "game/galaxy/WorldPlanet.h"

#include "common/MyUtil.h"
#include "engine/Lines3D.h"
#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/WorldLayout.h"
#include "system/Services.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// How far the companions lie behind the planet's plane.
constexpr double kConstellationZ = 10;
constexpr double kRingZ = -10;
constexpr double kAnimationZ = -5;

// From the camera. A centred planet stands at about 1500.
constexpr double kClearDepth = 1450;
constexpr double kFadedDepth = 1000;

constexpr double kConstructingScale = 0.3;
constexpr double kConstructedScale = 0.6;
constexpr int kTopRingLevel = 10;
constexpr int kLatestStartPhase = 700;

constexpr int kOrbitRingLayer = -10;  // below the companions of the farthest planet
constexpr int kArcDegrees = 10;
constexpr auto kOrbitColor = engine::Color::rgb(0xAED7FF);

// Takes both ends and the midpoint of the arc, so the line can follow the curve: from 350 degrees
// it uses 350, 355 and 360.
engine::Lines3D::Line createArch(const Orbit& orbit, int fromDegrees)
{
    const auto at = [&](double share) { return orbit.pointAt(engine::radians(fromDegrees + share * kArcDegrees)); };
    return {.from = at(0), .to = at(1), .color = kOrbitColor, .through = at(0.5)};
}

// The whole ring, in spite of its name.
engine::Object3D& half_draw(const Orbit& orbit, engine::Object3D& holder)
{
    auto& ring = holder.add<engine::Lines3D>();
    ring.name = "orbit";
    ring.layerIndex = kOrbitRingLayer;
    // Makes 36 arcs; the last ends at 360 degrees, where the first begins, and so closes the ring.
    for (int from = 0; from < 360; from += kArcDegrees)
        ring.lines.push_back(createArch(orbit, from));
    return ring;
}

// Accepts null, because a planet may lack a ring, an overlay or an orbit line.
void show(engine::Object3D* object, bool shown)
{
    if (object)
        object->visible = shown;
}

}  // namespace

const std::shared_ptr<engine::ClipMaterial>& ConstructionOverlays::constructing()
{
    if (!constructing_) {
        const auto clip = engine::make<engine::Clip>("ConstructingMC");
        clip->gotoAndStop("centerFrame");
        clip->stopAll();
        constructing_ = std::make_shared<engine::ClipMaterial>(*clip);
    }
    return constructing_;
}

const std::shared_ptr<engine::ClipMaterial>& ConstructionOverlays::finished()
{
    if (!finished_) {
        // Left playing, unlike the construction clip, because this material is of the animated
        // kind.
        const auto clip = engine::make<engine::Clip>("ConstCompMC");
        finished_ = std::make_shared<engine::ClipMaterial>(*clip, ClipPlane::Kind::Animated);
    }
    return finished_;
}

// The initialisers run in the order of the member declarations. The clip must come first, and
// plane_ before the marker and the companions, since addCompanion hangs them under it.
WorldPlanet::WorldPlanet(const WorldLayout& world, const BodyLayout& body, engine::Object3D& holder)
    : clip_(BasePlanetMC::create(world.groupNo, body)), orbit_(Orbit::through(body.position)),
      orbitalSpeed_(body.orbitalSpeed), plane_(holder.add<ClipPlane>(clip_->getMyBmpContainer())),
      marker_(plane_.add<ClipPlane>(clip_->getCompMC())),
      halo_(addCompanion(clip_->halo(), kConstellationZ, ClipPlane::Kind::Animated)),
      constellation_(addCompanion(clip_->getSeizaContainer(), kConstellationZ)),
      ring_(addCompanion(clip_->myRingContainer(), kRingZ))
{
    // Overrides whatever tilt Orbit::through worked out from the position.
    if (world.flat)
        orbit_.phy = 0;
    plane_.name = body.symbol;
    plane_.setPosition(body.position);
    plane_.setScale(body.scale);
    plane_.takesTaps = true;
    plane_.discRadius = clip_->discRadius();

    marker_.name = "marker";
    marker_.setPosition({-marker_.size.x, marker_.size.y, 0});
    // Stays hidden until complete_check finds a state to show; for the special planet that never
    // happens.
    marker_.visible = false;

    for (auto* animation : clip_->myAnimationMC())
        createAnimationPlane(*animation);
}

void WorldPlanet::createAnimationPlane(engine::DisplayObject& animation)
{
    animations_.push_back(addCompanion(&animation, kAnimationZ, ClipPlane::Kind::Animated));
    animations_.back()->doubleSided = true;
}

// Returns null when the clip has no such part, which is why the halo, constellation and ring are
// tested before use.
ClipPlane* WorldPlanet::addCompanion(engine::DisplayObject* part, double z, ClipPlane::Kind kind)
{
    if (!part)
        return nullptr;
    auto& companion = plane_.add<ClipPlane>(*part, kind);
    companion.z = z;
    return &companion;
}

ClipPlane& WorldPlanet::addOverlay(std::string_view name, const std::shared_ptr<engine::ClipMaterial>& material,
                                   double scale)
{
    auto& overlay = plane_.add<ClipPlane>(material);
    overlay.name = name;
    overlay.setScale(scale);
    return overlay;
}

// Adds plain offsets without the parent's scale; Earth, the one body with a moon, has scale 1.
// With both at their layout positions, the Moon is at {60, 0, 700} + {70, 0, 140} = {130, 0, 840}.
engine::Vector3 WorldPlanet::position() const
{
    return primary() ? primary()->position() + plane_.position() : plane_.position();
}

engine::Point WorldPlanet::detailPoint() const
{
    if (clip_->isSpecial())
        return plane_.screenPosition() + engine::Point{0, plane_.size.y / 2};
    // Splits the radius into equal steps to the right and up. A plane 200 wide at scale 0.9 gives
    // 0.707 * 100 * 0.9, about 64 each way.
    const double toRim = std::cos(engine::radians(45)) * plane_.size.x / 2 * plane_.scaleX;
    return plane_.screenPosition() + engine::Point{toRim, -toRim};
}

void WorldPlanet::start()
{
    // The layout position only defines the orbit; the body starts at a random phase on it.
    orbit_.myRad = MyUtil::xGetRandom(0, kLatestStartPhase);
    plane_.setPosition(orbit_.position());
    if (!clip_->isSpecial())
        addLine();
}

// The ring goes under the planet's parent, so it stays put while the planet moves along it, and a
// moon's ring travels with its planet. The test keeps a repeated start() from adding a second
// ring.
void WorldPlanet::addLine()
{
    if (!orbitRing_)
        orbitRing_ = &half_draw(orbit_, *plane_.parent());
}

void WorldPlanet::stop()
{
    // On its last frame an animation is over, so the next start does not find a flare frozen in mid-air.
    for (auto* animation : clip_->myAnimationMC())
        animation->gotoAndStop(animation->totalFrames());
    // Clears the pointer as well, so line_check skips the removed ring and the next start() draws
    // a new one.
    if (orbitRing_)
        std::exchange(orbitRing_, nullptr)->removeFromParent();
}

void WorldPlanet::orbit_loop()
{
    orbit_.advance(orbitalSpeed_);
    plane_.setPosition(orbit_.position());
}

// The clip must reload first, because the planes are redrawn from its pictures and the checks read
// its levels.
void WorldPlanet::image_reload()
{
    clip_->image_reload(kTopRingLevel);
    image_draw();
    lock_check();
    animation_check();
}

void WorldPlanet::image_draw()
{
    plane_.redraw();
    if (ring_)
        ring_->redraw();
}

void WorldPlanet::lock_check()
{
    plane_.visible = clip_->level() > 0;
    show(ring_, clip_->ringLevel() > 0);
}

void WorldPlanet::animation_check()
{
    for (auto* animation : animations_)
        animation->visible = clip_->accessoryLevel() > 0;
}

void WorldPlanet::complete_check(ConstructionOverlays& overlays)
{
    if (clip_->isSpecial())
        return;

    // With no rank-up under way, the marker tells whether the remaining time has run out: 0
    // seconds shows it, 1 second hides it.
    const RankupState state = savedata().getRankupFlg(clip_->groupNo(), clip_->_id());
    switch (state) {
    case RankupState::None:
        if (savedata().getPlanetData(clip_->groupNo(), clip_->_id())->getNokoriSecond() < 1)
            showMarker("compFrame");
        else
            marker_.visible = false;
        break;
    case RankupState::Building:
        showMarker("stopFrame");
        if (!constructing_)
            constructing_ = &addOverlay("constructing", overlays.constructing(), kConstructingScale);
        break;
    case RankupState::Finished:
        showMarker("constFrame");
        if (!constructed_)
            constructed_ = &addOverlay("constructed", overlays.finished(), kConstructedScale);
        break;
    }
    // An overlay is kept once made, so going from building to finished has to hide the first one
    // here as well as show the second.
    show(constructing_, state == RankupState::Building);
    show(constructed_, state == RankupState::Finished);
}

void WorldPlanet::showMarker(std::string_view label)
{
    marker_.visible = true;
    // Redraws only on a change of frame, so repeated checks cost little. Visibility is set above
    // regardless, since the marker may have been hidden while on this same frame.
    if (auto& marker = clip_->getCompMC(); marker.currentLabel() != label) {
        marker.gotoAndStop(label);
        marker_.redraw();
    }
}

// A moon's ring also goes when its planet is culled, even if the moon itself is not.
void WorldPlanet::line_check()
{
    show(orbitRing_, clip_->level() > 0 && !plane_.isCulled() && !(primary() && primary()->isCulled()));
}

// Alpha rises in a straight line from 0 at depth 1000 to 1 at 1450, so depth 1225 gives 0.5.
// Without a depth the last alpha stays.
void WorldPlanet::fadeConstellation()
{
    if (constellation_ && plane_.depth())
        constellation_->alpha = std::clamp((*plane_.depth() - kFadedDepth) / (kClearDepth - kFadedDepth), 0.0, 1.0);
}

// Missing parts use up no layer. At layer 50 with a front ring and no overlays, the ring gets 51,
// the marker 52 and animations 53 onwards, while the constellation gets 49 and the halo 48. A ring
// that lies behind takes 49 and pushes those two down by one.
void WorldPlanet::sortAccessaryLayerIndex(int layerIndex)
{
    plane_.layerIndex = layerIndex;
    const auto stack = [layerIndex](const std::vector<ClipPlane*>& planes, int step) {
        int index = layerIndex;
        for (auto* plane : planes) {
            if (plane)
                plane->layerIndex = index += step;
        }
    };
    const bool ringBehind = clip_->ringLiesBehind();
    std::vector<ClipPlane*> inFront{ringBehind ? nullptr : ring_, constructing_, constructed_, &marker_};
    inFront.insert(inFront.end(), animations_.begin(), animations_.end());
    stack(inFront, 1);
    stack({ringBehind ? ring_ : nullptr, constellation_, halo_}, -1);
}

}  // namespace velmora
