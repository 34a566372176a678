#pragma once

#include "bake/Job.h"

#include <vector>

namespace bake {

// One job for each picture that an SVG file gives.
std::vector<Job> planPictures(const std::filesystem::path& source);

}  // namespace bake
