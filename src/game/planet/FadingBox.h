#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

// One of the boxes that take turns below the planet. It keeps its distance from the bottom of a tall display, and fades
// in and out as the planet's state changes.
class FadingBox {
public:
    // How far the lower part of the planet screen moves down on this display.
    static double displayShift();

    void setShown(bool shown);

protected:
    explicit FadingBox(engine::Clip& box);

    engine::Clip& box_;

private:
    engine::Tween fade_;
};

}  // namespace velmora
