#pragma once

#include "data/SaveState.h"
#include "engine/Clip.h"

namespace velmora {

class Jewel;
class JewelPickup;

// The jewels that wait on the mine's floor until a finger passes over them. One in flight counts as lying there, but
// cannot be taken yet. Only their numbers last between visits, not their places.
class JewelFloor {
public:
    // `onCollected` runs when a jewel has left the floor for the counter.
    JewelFloor(engine::Clip& scene, const engine::DisplayObject& counter, std::function<void()> onCollected);

    void restore(const JewelCounts& counts);
    // A new jewel of any kind flies out of the crevice.
    void throwJewel();

    JewelCounts counts() const;
    bool isFull() const { return jwArray_.size() >= MAX_EXIST_NUM; }

    // Makes a glitter ahead now and then: making one takes longer than the rest of a swipe.
    void pickup_loop();

private:
    engine::Point randomPlace(int right) const;
    void putCrystal(int kind);
    Jewel& makeJewel(int kind);
    void collect(Jewel& jewel);
    std::shared_ptr<JewelPickup> freePickup() const;

    engine::Clip& jewelContainer_;
    engine::Clip& pickupContainer_;
    const engine::DisplayObject& backButton_;
    const engine::DisplayObject& counter_;
    std::function<void()> onCollected_;
    std::vector<Jewel*> jwArray_;
    std::vector<std::shared_ptr<JewelPickup>> pickups_;  // a free one lies in no container
    bool tookOne_ = false;                               // since the last loop
};

}  // namespace velmora
