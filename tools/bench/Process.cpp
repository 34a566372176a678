#include "bench/Process.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>

namespace bench {
namespace {

constexpr double kMegabyte = 1e6;

double peakOf(const rusage& usage)
{
    constexpr double kUnit = 1024;
    return static_cast<double>(usage.ru_maxrss) * kUnit / kMegabyte;
}

}  // namespace

double residentMegabytes()
{
    // Freed blocks that the allocator happens to hold are no growth.
    malloc_trim(0);
    long total = 0;
    long resident = 0;
    if (!(std::ifstream{"/proc/self/statm"} >> total >> resident))
        throw std::runtime_error{"cannot read the size of the process"};
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return peakOf(usage);
}

ChildCost runSelf(const char* argument)
{
    std::string program = "/proc/self/exe";
    std::string word = argument;
    const std::array<char*, 3> words{program.data(), word.data(), nullptr};
    const Stopwatch stopwatch;
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error{"the run with " + word + " failed"};
    return {stopwatch.milliseconds(), peakOf(usage)};
}

}  // namespace bench
