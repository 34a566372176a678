#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Report {
    std::vector<std::string> made;    // the outputs that were out of date, sorted
    std::vector<std::string> errors;  // each begins with the file at fault
};

// Called after each output that had to be made, by one thread at a time.
using Progress = std::function<void(std::size_t done, std::size_t total, const std::string& output)>;

// Brings the output folder up to date with the sources, on all cores. A broken source is reported and does not hold up
// the others. docs/assets.md describes both folders.
Report bakeAssets(const std::filesystem::path& sources, const std::filesystem::path& output,
                  const Progress& progress = {});

}  // namespace bake
