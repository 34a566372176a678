#pragma once

#include "engine/DisplayObject.h"

namespace velmora {

// The scroll bar of a `MyScroll`: the thumb follows the content, and a finger moving over the event area leads both.
// Places are fractions, from 0 at the track's bottom to 1 at its top.
class DepthManager {
public:
    // Track and thumb share a parent whose y is the stage's.
    struct Parts {
        engine::DisplayObject& track;
        engine::DisplayObject& thumb;
        engine::DisplayObject& eventArea;
    };

    DepthManager(const Parts& parts, std::function<void(double fraction)> onDragged);
    DepthManager(const DepthManager&) = delete;
    DepthManager& operator=(const DepthManager&) = delete;

    void synchroDepth(double fraction);

private:
    void placeThumb(double y);

    engine::DisplayObject& thumb_;
    double minY_;  // of the thumb's centre
    double maxY_;
    double centreOffset_;  // from the thumb's y
    double memento_ = 0;
    engine::Connection moves_;
};

}  // namespace velmora
