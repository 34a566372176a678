#include "game/mine/JewelFloor.h"

#include "common/MyUtil.h"
#include "game/mine/Jewel.h"
#include "game/mine/JewelPickup.h"
#include "system/Services.h"

#include <utility>

namespace velmora {
namespace {

constexpr int kFloorLeft = 50;
constexpr int kFloorRight = 600;
constexpr int kFarthestThrow = 500;
constexpr int kFloorTop = 680;
constexpr int kFloorBottom = 840;
// How far from its centre a jewel takes touches.
constexpr double kJewelReach = 36;
// As many as a swipe across the floor takes between two frames.
constexpr int kFreePickups = 3;

}  // namespace

JewelFloor::JewelFloor(engine::Clip& scene, const engine::DisplayObject& counter, std::function<void()> onCollected)
    : jewelContainer_(scene.child<engine::Clip>("jewelContainer")),
      pickupContainer_(scene.child<engine::Clip>("pickupContainer")), backButton_(scene.child("back_btn")),
      counter_(counter), onCollected_(std::move(onCollected))
{
}

// A jewel that would cover the back button rolls on to its right.
engine::Point JewelFloor::randomPlace(int right) const
{
    const double x = MyUtil::xGetRandom(kFloorLeft, right);
    const double y = MyUtil::xGetRandom(kFloorTop, kFloorBottom);
    const engine::Rect button = backButton_.boundsInParent();
    const bool covers = button.intersects({x - kJewelReach, y - kJewelReach, 2 * kJewelReach, 2 * kJewelReach});
    return {covers ? button.right() + kJewelReach : x, y};
}

void JewelFloor::restore(const JewelCounts& counts)
{
    for (int kind = 1; kind <= CRYSTAL_PATTERN; ++kind) {
        for (int laid = 0; laid < counts[kind]; ++laid)
            putCrystal(kind);
    }
}

void JewelFloor::throwJewel()
{
    makeJewel(MyUtil::xGetRandom(1, CRYSTAL_PATTERN)).flyTo(randomPlace(kFarthestThrow));
}

JewelCounts JewelFloor::counts() const
{
    JewelCounts counts{};
    for (const auto* jewel : jwArray_)
        ++counts[jewel->myPattern];
    return counts;
}

void JewelFloor::putCrystal(int kind)
{
    auto& jewel = makeJewel(kind);
    jewel.setPosition(randomPlace(kFloorRight));
    // Jewels that are laid together should not twinkle in step.
    auto& aura = jewel.child<engine::Clip>("aura");
    aura.gotoAndPlay(MyUtil::xGetRandom(1, aura.totalFrames()));
}

Jewel& JewelFloor::makeJewel(int kind)
{
    auto& jewel = jewelContainer_.add<Jewel>(kind);
    jwArray_.push_back(&jewel);
    myClickManager().addEventListenerOver(jewel, [this, &jewel] { collect(jewel); });
    return jewel;
}

void JewelFloor::collect(Jewel& jewel)
{
    if (jewel.isFlying())
        return;
    tookOne_ = true;
    auto pickup = freePickup();
    if (!pickup)
        pickup = pickups_.emplace_back(engine::make<JewelPickup>());
    pickupContainer_.addChild(pickup);
    pickup->fly(jewel.toStage(), counter_.toStage());
    myClickManager().removeEventListener(jewel);
    std::erase(jwArray_, &jewel);
    jewel.removeFromParent();
    onCollected_();
}

std::shared_ptr<JewelPickup> JewelFloor::freePickup() const
{
    const auto free = std::ranges::find(pickups_, nullptr, &JewelPickup::parent);
    return free == pickups_.end() ? nullptr : *free;
}

void JewelFloor::pickup_loop()
{
    // Taking a jewel saves the game, so glitters are made in the frames that take none.
    if (std::exchange(tookOne_, false))
        return;
    if (std::ranges::count(pickups_, nullptr, &JewelPickup::parent) < kFreePickups)
        pickups_.push_back(engine::make<JewelPickup>());
}

}  // namespace velmora
