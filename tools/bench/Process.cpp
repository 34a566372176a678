#include "bench/Process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace bench {
namespace {

constexpr double kMegabyte = 1e6;
// Each block that `new` hands out is preceded by its size, in a header that keeps the block's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::atomic<std::int64_t> bytesInUse = 0;

double peakOf(const rusage& usage)
{
    constexpr double kUnit = 1024;
    return static_cast<double>(usage.ru_maxrss) * kUnit / kMegabyte;
}

}  // namespace

double megabytesInUse()
{
    return static_cast<double>(bytesInUse.load(std::memory_order_relaxed)) / kMegabyte;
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

// The game's own allocations are counted, and not those of the libraries beneath it: the graphics driver's and the
// allocator's own holdings move with the timing of their threads, and would hide a small leak.
void* operator new(std::size_t size)
{
    auto* block = static_cast<std::byte*>(std::malloc(size + bench::kHeader));
    if (!block)
        throw std::bad_alloc{};
    *reinterpret_cast<std::size_t*>(block) = size;
    bench::bytesInUse.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    return block + bench::kHeader;
}

void operator delete(void* pointer) noexcept
{
    if (!pointer)
        return;
    auto* block = static_cast<std::byte*>(pointer) - bench::kHeader;
    bench::bytesInUse.fetch_sub(static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(block)),
                                std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void* pointer, std::size_t /*size*/) noexcept
{
    operator delete(pointer);
}
