#pragma once

#include "engine/Geometry.h"

namespace host {

// How the stage lies on a screen of some size: scaled whole, centred, with its origin on a whole pixel so that text
// stays sharp. What lies in the margin shows, out to `kStageWithMargins`.
class Screen {
public:
    Screen(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels a stage unit.
    double density() const { return density_; }

    engine::Point toStage(engine::Point pixel) const { return (pixel - origin_) / density_; }
    // The whole screen, in stage units.
    engine::Rect area() const;
    // The part of it that is drawn on.
    engine::Rect shownArea() const;

private:
    int width_;
    int height_;
    double density_;
    engine::Point origin_;
};

}  // namespace host
