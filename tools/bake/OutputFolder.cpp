/*
 * Keeps the outputs in step with the jobs through stamps, which lie under .bake/stamps at the same
 * relative paths as the outputs. find compares a stamp with a job to tell whether make can be
 * skipped, make builds a draft in scratch and moves it into place, and keepOnly deletes what has a
 * stamp but no job. The constructor takes the lock before it clears scratch, so a baker that waits
 * cannot delete the drafts of one that runs.
 */
#include "bake/OutputFolder.h"

#include "bake/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace bake {
namespace {

// Raise this when the baker makes something different from the same sources.
constexpr int kBakerVersion = 1;

}  // namespace

OutputFolder::OutputFolder(const fs::path& root)
    : root_{fs::absolute(root)}, stamps_{root_ / ".bake/stamps"}, scratch_{root_ / ".bake/scratch"}
{
    fs::create_directories(stamps_);
    lock_ = open(root_.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0)
        throw std::system_error{errno, std::generic_category(), "cannot lock " + root_.string()};
    fs::remove_all(scratch_);
}

OutputFolder::~OutputFolder()
{
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
    close(lock_);
}

std::optional<nlohmann::json> OutputFolder::find(const Job& job) const
{
    if (!fs::exists(stamps_ / job.output) || !fs::exists(root_ / job.output))
        return std::nullopt;
    auto stamp = nlohmann::json::parse(readFile(stamps_ / job.output), nullptr, /*allow_exceptions*/ false);
    // An empty or damaged stamp parses to something that is not an object, which ends the test
    // before the lookups. A missing key reads as null and so counts as a mismatch.
    if (!stamp.is_object() || stamp["version"] != kBakerVersion || stamp["fingerprint"] != job.fingerprint ||
        stamp["bytes"] != fs::file_size(root_ / job.output))
        return std::nullopt;
    return stamp["entry"];
}

nlohmann::json OutputFolder::make(const Job& job) const
{
    // Each draft has a folder named after its output, such as sounds/rain.wav/rain.wav in scratch,
    // so helper files of jobs that run at once do not collide.
    const fs::path draft = scratch_ / job.output / job.output.filename();
    const fs::path target = root_ / job.output;
    fs::create_directories(draft.parent_path());
    fs::create_directories(target.parent_path());

    nlohmann::json entry = job.make(draft);
    const nlohmann::json stamp{{"version", kBakerVersion},
                               {"fingerprint", job.fingerprint},
                               {"bytes", fs::file_size(draft)},
                               {"entry", entry}};
    // An empty stamp vouches for nothing, but still marks the output as the baker's to remove.
    writeFile(stamps_ / job.output, "");
    fs::rename(draft, target);
    // The full stamp comes last: a run killed before this leaves an empty one, and find then asks
    // for a new bake.
    writeFile(stamps_ / job.output, stamp.dump());
    fs::remove_all(draft.parent_path());
    return entry;
}

void OutputFolder::keepOnly(const std::vector<Job>& jobs) const
{
    std::set<fs::path> wanted;
    for (const Job& job : jobs)
        wanted.insert(job.output);
    // Going by stamps spares files in the root that the baker did not make.
    for (const fs::path& stamp : filesBelow(stamps_)) {
        if (const auto output = stamp.lexically_relative(stamps_); !wanted.contains(output)) {
            fs::remove(root_ / output);
            fs::remove(stamp);
        }
    }
}

void OutputFolder::writeIndex(const nlohmann::json& index) const
{
    const std::string text = index.dump(1) + '\n';
    const fs::path target = root_ / "index.json";
    if (fs::exists(target) && readFile(target) == text)
        return;
    writeFile(scratch_ / target.filename(), text);
    fs::rename(scratch_ / target.filename(), target);
}

}  // namespace bake
