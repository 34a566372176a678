#pragma once

#include "engine/Animatable.h"
#include "engine/Easing.h"

#include <string>
#include <vector>

// What a symbol's file says of a clip's frames.
namespace engine {

class DisplayObject;

struct Label {
    std::string name;
    int frame = 1;
};

// One property of one child over time.
struct Track {
    struct Key {
        int frame = 1;
        double value = 0;
        Ease ease = Ease::Linear;  // of the way to this key
    };
    DisplayObject* child = nullptr;
    Property property = Property::X;
    std::vector<Key> keys;  // in frame order, never empty

    double valueAt(int frame) const;
};

struct Timeline {
    int frames = 1;
    std::vector<Label> labels;  // in frame order
    std::vector<int> stops;
    std::vector<Track> tracks;
};

}  // namespace engine
