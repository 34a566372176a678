#include "game/explore/DrivingStarEffect.h"

#include "common/MyUtil.h"
#include "engine/Plane.h"
#include "engine/Viewport.h"
#include "system/Services.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace velmora {
namespace {

using MyUtil::xGetRandom;

constexpr int kShootingStarEvery = 10;
constexpr int kShootingStarPictures = 5;
constexpr int kDustPictures = 8;
// Where the pictures of shooting stars head, in degrees from the right towards the top.
constexpr double kDrawnHeading = 225;

// The box in which stars appear, and the depth at which they have passed.
constexpr int kReach = 800;
constexpr int kNearest = 300;
constexpr int kFarthest = 1500;
constexpr double kPassed = -900;

engine::Picture anyPicture(bool isShooting)
{
    return isShooting ? bitmapDataMaster().getShootingStarImg(xGetRandom(1, kShootingStarPictures))
                      : bitmapDataMaster().getStardust(xGetRandom(1, kDustPictures));
}

}  // namespace

DrivingStarEffect::DrivingStarEffect() : Clip("DrivingStarEffect")
{
    touchable = false;
}

void DrivingStarEffect::_init()
{
    viewport_ = &add<engine::Viewport>();
    viewport_->camera.position = {0, 0, -1500};
    viewport_->camera.zoom = 30;
    viewport_->camera.focus = 50;
}

void DrivingStarEffect::_start()
{
    while (stars_.size() < star_num) {
        const bool isShooting = stars_.size() % kShootingStarEvery == 0;
        const auto material = std::make_shared<engine::BitmapMaterial>(anyPicture(isShooting));
        const engine::Point size{material->picture->width, material->picture->height};
        scatter(
            stars_.emplace_back(Star{isShooting, viewport_->scene().add<engine::Plane>(material, size), *material}));
    }
}

void DrivingStarEffect::scatter(const Star& star)
{
    auto& plane = star.plane;
    plane.x = xGetRandom(-kReach, kReach);
    plane.y = xGetRandom(-kReach, kReach);
    plane.z = xGetRandom(kNearest, kFarthest);
    // In perspective every star moves away from the centre, so that is where its tail points.
    if (star.isShooting)
        plane.rotationZ = glm::degrees(std::atan2(plane.y, plane.x)) - kDrawnHeading;
}

void DrivingStarEffect::play_loop()
{
    for (const auto& star : stars_) {
        star.plane.z -= base_speed * speed_bairitsu;
        if (star.plane.z < kPassed) {
            scatter(star);
            star.material.picture = anyPicture(star.isShooting);
        }
    }
    if (viewport_)
        viewport_->render();
}

void DrivingStarEffect::_remove()
{
    stars_.clear();
    viewport_ = nullptr;
    removeChildren();
}

}  // namespace velmora
