#include "game/mine/JewelPickup.h"

#include "engine/Runtime.h"

namespace velmora {
namespace {

// Every clip in it, down to the sparks, so that one made ahead or flown before starts as a new one would.
void playAllFrom(engine::Clip& clip, std::optional<int> frame)
{
    if (frame)
        clip.gotoAndPlay(*frame);
    else
        clip.stop();
    for (const auto& child : clip.children()) {
        if (auto* inner = dynamic_cast<engine::Clip*>(child.get()))
            playAllFrom(*inner, frame);
    }
}

}  // namespace

JewelPickup::JewelPickup() : Clip("JewelPickup")
{
    playAllFrom(*this, std::nullopt);
    setFrameScript(totalFrames(), [this] {
        playAllFrom(*this, std::nullopt);
        removeFromParent();
    });
}

void JewelPickup::fly(engine::Point from, engine::Point counter)
{
    using engine::Property;
    child("source").setPosition(from);
    child("arrival").setPosition(counter);
    playAllFrom(*this, 1);
    const double seconds = (frameOf("arriveFrame") - 1.0) / engine::Runtime::kNominalFrameRate;
    flight_.start(engine::Motion{child("crystal"), seconds, engine::Ease::In}
                      .curve(Property::X, from.x, from.x, counter.x)
                      .between(Property::Y, from.y, counter.y));
}

}  // namespace velmora
