/*
 * Turns the symbol's markers into specks and rolls them to the right. The constructor also
 * measures how wide the markers spread, and play_loop() sends a speck back by that width when it
 * leaves on the right.
 */
#include "game/hud/Stardust.h"

#include "common/MyUtil.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kPictures = 8;
// Specks show from this far left of the origin to this far right of it.
constexpr double kReach = 840;

engine::Picture anyPicture()
{
    return bitmapDataMaster().getStardust(MyUtil::xGetRandom(1, kPictures));
}

}  // namespace

Stardust::Stardust() : Clip("Stardust")
{
    touchable = false;
    engine::Bounds spread;
    for (const auto* group : {"_star1", "_star2", "_star3"}) {
        auto& markers = child<Clip>(group);
        for (const auto& marker : markers.children()) {
            auto& speck = add<engine::Bitmap>(anyPicture());
            // Markers are placed relative to their group, specks relative to this clip, hence the
            // sum.
            speck.setPosition(markers.position() + marker->position());
            spread.add(speck.position());
            specks_.push_back(&speck);
        }
        // Waits until the loop over these children is done.
        markers.removeChildren();
    }
    stars_width_ = spread.rect().width;
}

void Stardust::play_loop()
{
    for (auto* speck : specks_) {
        speck->x += RollSpeed_;
        const bool wraps = speck->x + speck->picture->width / 2 >= kReach;
        if (wraps) {
            // Moving by the full spread keeps the gaps between specks. With a spread of 1700, one
            // at 845 returns at -855 and stays hidden until it reaches -840.
            speck->x -= stars_width_;
            speck->picture = anyPicture();
        }
        speck->visible = !wraps && speck->x >= -kReach;
    }
}

void Stardust::_remove()
{
    // Empties the list first, so a later play_loop() or second call finds nothing to touch.
    for (auto* speck : std::exchange(specks_, {}))
        speck->removeFromParent();
}

}  // namespace velmora
