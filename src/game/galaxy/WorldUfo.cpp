/*
 * Flies one reusable plane across the world. toAppearUFO() creates it on first use, then places
 * and shows it; ufo_loop() moves it until a tap or the far edge hides it.
 */
#include "game/galaxy/WorldUfo.h"

#include "common/MyUtil.h"
#include "engine/Clip.h"
#include "game/galaxy/ClipPlane.h"
#include "system/Main.h"

namespace velmora {
namespace {

constexpr double kPauseMilliseconds = 300'000;
constexpr double kEdge = 3000;
constexpr double kSpeed = 10;
constexpr int kHighest = 200;
constexpr int kNearest = 100;
constexpr int kFarthest = 600;

}  // namespace

void WorldUfo::toAppearUFO()
{
    if (engine::runtime().uptime() - Main::getInstance().last_touchUFO_ts < kPauseMilliseconds)
        return;
    if (!plane_) {
        plane_ = &world_.add<ClipPlane>(*engine::make<engine::Clip>("FlyingObject"), ClipPlane::Kind::Animated);
        plane_->name = "ufo";
        plane_->takesTaps = true;
        tap_ = plane_->onTap.connect([this] { tapUFO(); });
    }
    plane_->x = kEdge;
    plane_->y = MyUtil::xGetRandom(-kHighest, kHighest);
    plane_->z = MyUtil::xGetRandom(kNearest, kFarthest);
    plane_->visible = true;
}

void WorldUfo::ufo_loop()
{
    if (!plane_ || !plane_->visible)
        return;
    plane_->x -= kSpeed;
    // From 3000 at 10 a step, step 600 lands on -3000 and still shows; step 601 hides it.
    plane_->visible = plane_->x >= -kEdge;
}

void WorldUfo::tapUFO()
{
    // Hidden before the callback runs, so ufo_loop() already treats the flight as over.
    plane_->visible = false;
    onTap_();
}

}  // namespace velmora
