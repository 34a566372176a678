/*
 * Keeps a scroll thumb and a scroll fraction in step in both directions: pointer moves go through
 * placeThumb and on to the callback, and synchroDepth brings the content's place back to the
 * thumb.
 */
#include "common/scroll/DepthManager.h"

#include <algorithm>

namespace velmora {

DepthManager::DepthManager(const Parts& parts, std::function<void(double)> onDragged)
    : thumb_(parts.thumb), minY_(parts.track.boundsInParent().y + thumb_.height()),
      maxY_(std::max(minY_, parts.track.boundsInParent().bottom() - thumb_.height())),
      centreOffset_(thumb_.boundsInParent().centre().y - thumb_.y)
{
    parts.track.touchable = false;
    thumb_.touchable = false;
    moves_ = parts.eventArea.on(engine::Pointer::Move, [this, onDragged = std::move(onDragged)](const auto& event) {
        placeThumb(event.position.y);
        // A track too short for any travel has equal limits; this guard then avoids a division by
        // zero.
        if (maxY_ > minY_)
            onDragged((maxY_ - thumb_.y + centreOffset_) / (maxY_ - minY_));
    });
}

void DepthManager::synchroDepth(double fraction)
{
    // An unchanged fraction leaves the thumb where the finger put it.
    if (std::exchange(memento_, fraction) != fraction)
        placeThumb(maxY_ - (maxY_ - minY_) * fraction);
}

void DepthManager::placeThumb(double y)
{
    thumb_.y = std::clamp(y, minY_ - centreOffset_, maxY_ - centreOffset_);
}

}  // namespace velmora
