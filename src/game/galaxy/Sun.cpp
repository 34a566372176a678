/*
 * Frame scripts drive the flares: the holder's frames 2 and 27 start flares 0 and 1, and each
 * flare's last frame hides it and emits animationEnd.
 */
#include "game/galaxy/Sun.h"

#include "data/Rules.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array<int, Sun::kFlares> kEruptionFrames{2, 27};

}  // namespace

Sun::Sun() : BasePlanetMC(kSymbol, 1, kSpecialPlanetNo)
{
    for (int flare = 0; flare < kFlares; ++flare) {
        Clip& clip = *myAnimationMC().at(flare);
        flareHolder().setFrameScript(kEruptionFrames.at(flare), [this, flare] { erupt(flare); });
        clip.setFrameScript(clip.totalFrames(), [this, flare, &clip] {
            // Hidden before the signal, so a listener may call erupt() at once and the flare stays
            // visible.
            clip.visible = false;
            animationEnd.emit(flare);
        });
    }
}

void Sun::erupt(int flare)
{
    Clip& clip = *myAnimationMC().at(flare);
    clip.visible = true;
    clip.gotoAndPlay(1);
}

void Sun::writeParent(const DisplayObject& object)
{
    if (const auto* above = object.parent())
        writeParent(*above);
}

}  // namespace velmora
