#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace bake {

// The making of one output file. Planning a job is cheap and happens at every run; `make` is called only when the
// fingerprint differs from the one that the existing output was made with.
struct Job {
    std::filesystem::path source;
    std::filesystem::path output;  // relative to the output folder
    std::string fingerprint;       // changes whenever the output would

    // Writes the given file, which lies in a scratch folder of its own, and returns what the index says about it.
    std::function<nlohmann::json(const std::filesystem::path& file)> make;
};

}  // namespace bake
