#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace velmora {

// Holds an alien's picture, centred on the origin. The picture bobs all the time, and jumps for joy when the clip
// plays.
class Alien_Model : public engine::Clip {
public:
    Alien_Model()
        : Clip("Alien_Model"),
          bitmap_(child<Clip>("_animation._container").add<engine::Bitmap>(nullptr, engine::Box::kCentre))
    {
    }

    void setPicture(engine::Picture picture) { bitmap_.picture = std::move(picture); }

private:
    engine::Bitmap& bitmap_;
};

}  // namespace velmora
