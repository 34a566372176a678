#pragma once

#include "bake/Job.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace bake {

// The folder of baked assets, locked against other bakers for as long as this object lives. Beside each output it keeps
// a stamp with the fingerprint that it was made from. Files arrive whole and before their stamps, so a run that is
// killed leaves nothing that a later one would wrongly trust.
class OutputFolder {
public:
    explicit OutputFolder(const std::filesystem::path& root);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // The job's index entry, if its output is up to date.
    std::optional<nlohmann::json> find(const Job& job) const;

    // Runs the job and returns its index entry. Different jobs may run at once.
    nlohmann::json make(const Job& job) const;

    // Removes the outputs of earlier runs that none of these jobs gives.
    void keepOnly(const std::vector<Job>& jobs) const;

    void writeIndex(const nlohmann::json& index) const;

private:
    std::filesystem::path root_;
    std::filesystem::path stamps_;
    std::filesystem::path scratch_;
    int lock_ = -1;
};

}  // namespace bake
