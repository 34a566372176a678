#pragma once

#include "bake/Job.h"

#include <vector>

namespace bake {

// The job that turns a recipe into its sound, with abc2midi, FluidSynth and SoX.
std::vector<Job> planSound(const std::filesystem::path& source);

}  // namespace bake
