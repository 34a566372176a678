#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

// What a collected jewel leaves behind: a glitter where it lay, and a crystal that flies into the header's counter.
// It is only for show, and takes itself off when it has played; then it may fly again.
class JewelPickup : public engine::Clip {
public:
    // Stopped, until it flies.
    JewelPickup();

    void fly(engine::Point from, engine::Point counter);

private:
    engine::Tween flight_;
};

}  // namespace velmora
