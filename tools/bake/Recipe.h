#pragma once

#include "bake/Process.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// How one sound is made: layers that are played or synthesised, mixed, cut to length and brought to a level.
// docs/assets.md describes the file.
struct Recipe {
    struct Layer {
        std::string score;  // in ABC; empty for a synthesised layer
        Words synth;        // the arguments of SoX's synth
        Words effects;
    };

    static Recipe read(const std::filesystem::path& file);

    std::vector<Layer> layers;
    Words mixEffects;
    double seconds = 0;  // without the leading silence
    double silenceMilliseconds = 0;
    double peakDecibels = -12;
};

}  // namespace bake
