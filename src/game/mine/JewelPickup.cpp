#include "game/mine/JewelPickup.h"

#include "engine/Runtime.h"

namespace velmora {

JewelPickup::JewelPickup(engine::Point from, engine::Point counter) : Clip("JewelPickup")
{
    using engine::Property;
    child("source").setPosition(from);
    child("arrival").setPosition(counter);
    const double seconds = (frameOf("arriveFrame") - 1.0) / engine::Runtime::kNominalFrameRate;
    flight_.start(engine::Motion{child("crystal"), seconds, engine::Ease::In}
                      .curve(Property::X, from.x, from.x, counter.x)
                      .between(Property::Y, from.y, counter.y));
    setFrameScript(totalFrames(), [this] { removeFromParent(); });
}

}  // namespace velmora
