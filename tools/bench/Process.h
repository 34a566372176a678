#pragma once

#include <chrono>

// What the operating system knows of this process and of its children.
namespace bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

// What the allocator has handed out and not had back. Unlike the resident size, it does not move with what the
// allocator keeps in hand, nor with pages that the kernel has not yet reclaimed.
double megabytesInUse();
double peakMegabytes();

struct ChildCost {
    double milliseconds;
    double peakMegabytes;
};

// Runs this program afresh with one argument, to its end. Throws if it fails.
ChildCost runSelf(const char* argument);

}  // namespace bench
