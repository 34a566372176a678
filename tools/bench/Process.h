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

double residentMegabytes();
double peakMegabytes();

struct ChildCost {
    double milliseconds;
    double peakMegabytes;
};

// Runs this program afresh with one argument, to its end. Throws if it fails.
ChildCost runSelf(const char* argument);

}  // namespace bench
