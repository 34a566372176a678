/*
 * Turns the source folders into a list of jobs, makes the outputs that are out of date and writes
 * an index of the result. A run has three steps in fixed order: plan() reads the sources and
 * collects jobs, make() carries out those whose output is not up to date, and finish() clears out
 * old files and sorts the report. The first two spread their work over threads, and an error in
 * one file is noted against it while the others go on.
 */
#include "bake/Baker.h"

#include "bake/Files.h"
#include "bake/OutputFolder.h"
#include "bake/Pictures.h"
#include "bake/Sounds.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using nlohmann::json;

namespace bake {
namespace {

// The digest covers the contents, so a changed source gives a different job. The path is captured
// by value because the copying happens later, if at all. The empty object means there is nothing
// to tell the index about the file.
Job copyJob(const fs::path& source, const fs::path& output)
{
    return {source, output, digest(readFile(source)), [source](const fs::path& file) {
                writeFile(file, readFile(source));
                return json::object();
            }};
}

std::vector<Job> planSymbols(const fs::path& source)
{
    // The result is not used: parsing here lets a malformed file fail while planning, before it is
    // copied unchanged.
    readXml(source);
    return {copyJob(source, "symbols" / source.filename())};
}

std::vector<Job> planTable(const fs::path& source)
{
    return {copyJob(source, "master" / source.filename())};
}

std::vector<Job> planLicence(const fs::path& source)
{
    return {copyJob(source, "fonts" / source.filename())};
}

struct SourceKind {
    const char* folder;
    const char* extension;
    std::vector<Job> (*plan)(const fs::path& source);
    bool hasParts;  // files beginning with _ only serve the others
};

constexpr SourceKind kSourceKinds[] = {
    {"art", ".svg", planPictures, true},     {"sound", ".sound", planSound, false},
    {"symbols", ".xml", planSymbols, false}, {"master", ".txt", planTable, false},
    {"fonts", ".txt", planLicence, false},
};

// The threads draw indices from one counter, so a slow item does not hold up the rest. It returns
// when all work is done, because the workers are joined as the vector is destroyed. An exception
// that left the work would end the program, which is why callers wrap theirs in blaming().
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may answer 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread{[&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        }};
}

// One run of the baker.
class Run {
public:
    explicit Run(const fs::path& output) : folder_{output} {}

    void plan(const fs::path& sources)
    {
        std::vector<std::pair<fs::path, const SourceKind*>> files;
        for (const SourceKind& kind : kSourceKinds)
            for (const fs::path& file : filesBelow(sources / kind.folder))
                if (file.extension() == kind.extension && !(kind.hasParts && file.stem().string().starts_with('_')))
                    files.emplace_back(file, &kind);

        // Sized in advance so that each thread writes to its own slot without a lock. A file that
        // fails leaves its slot empty.
        std::vector<std::vector<Job>> planned(files.size());
        inParallel(files.size(), [&](std::size_t i) {
            const fs::path& file = files[i].first;
            blaming(file, [&] { planned[i] = files[i].second->plan(file); });
        });
        // Jobs are added on one thread in the order of the files, so which of two sources gets a
        // disputed name does not depend on timing.
        for (auto& jobs : planned)
            for (Job& job : jobs)
                add(std::move(job));

        add(copyJob(VELMORA_FONT_REGULAR, "fonts/regular.ttf"));
        add(copyJob(VELMORA_FONT_BOLD, "fonts/bold.ttf"));
    }

    void make(const Progress& progress)
    {
        // Points into jobs_, which must not grow from here on.
        std::vector<const Job*> due;
        for (const Job& job : jobs_) {
            if (const auto entry = folder_.find(job))
                list(job, *entry);
            else
                due.push_back(&job);
        }
        inParallel(due.size(), [&](std::size_t i) {
            const Job& job = *due[i];
            // The output is made before the lock is taken, so the long part runs in parallel and
            // just the bookkeeping waits its turn. If the progress callback throws, the lock is
            // released before blaming() takes the same mutex.
            blaming(job.source, [&] {
                const json entry = folder_.make(job);
                const std::scoped_lock lock{mutex_};
                list(job, entry);
                report_.made.push_back(job.output.string());
                if (progress)
                    progress(report_.made.size(), due.size(), report_.made.back());
            });
        });
    }

    Report finish()
    {
        // A source that is broken for a moment keeps its outputs, which may have taken long to make.
        if (report_.errors.empty())
            folder_.keepOnly(jobs_);
        // Threads add the symbols in the order they finish; sorting keeps the index the same from
        // run to run.
        std::sort(index_["symbols"].begin(), index_["symbols"].end());
        folder_.writeIndex(index_);

        std::ranges::sort(report_.made);
        std::ranges::sort(report_.errors);
        // Several outputs of one source can fail with the same message, which is then reported
        // once. Equal messages are neighbours because of the sort above.
        report_.errors.erase(std::unique(report_.errors.begin(), report_.errors.end()), report_.errors.end());
        return report_;
    }

private:
    void blaming(const fs::path& source, const std::function<void()>& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock{mutex_};
            report_.errors.push_back(source.string() + ": " + error.what());
        }
    }

    void add(Job job)
    {
        // Names are compared without their extension, since the index knows outputs that way. A
        // licence fonts/regular.txt would thus take the name of fonts/regular.ttf, and the later
        // of the two is reported and not made.
        const auto [owner, isNew] = owners_.emplace(fs::path{job.output}.replace_extension(), job.source);
        if (isNew)
            jobs_.push_back(std::move(job));
        else
            report_.errors.push_back(job.source.string() + ": the name " + job.output.stem().string() +
                                     " is already taken by " + owner->second.string());
    }

    void list(const Job& job, json entry)
    {
        const std::string section = job.output.parent_path().string();
        // Symbols are listed by path alone; pictures and sounds are keyed by name and carry their
        // details. Outputs in other folders, such as master and fonts, are made but not indexed.
        if (section == "symbols") {
            index_[section].push_back(job.output.string());
        } else if (index_.contains(section)) {
            entry["file"] = job.output.string();
            index_[section][job.output.stem().string()] = std::move(entry);
        }
    }

    OutputFolder folder_;
    std::vector<Job> jobs_;
    std::map<fs::path, fs::path> owners_;  // the source of each name
    // The sections exist from the start, so list() can tell by them what belongs in the index, and
    // an empty one is still written.
    json index_{{"pictures", json::object()}, {"sounds", json::object()}, {"symbols", json::array()}};
    Report report_;
    // Guards report_ and index_ while threads are at work.
    std::mutex mutex_;
};

}  // namespace

Report bakeAssets(const fs::path& sources, const fs::path& output, const Progress& progress)
{
    // Leaves before a Run exists, so a mistyped source folder does not empty the output.
    if (!fs::is_directory(sources))
        return {.made = {}, .errors = {sources.string() + ": no such folder"}};
    Run run{output};
    run.plan(sources);
    run.make(progress);
    return run.finish();
}

}  // namespace bake
