/*
 * Counts frames from the runtime's frame signal and rewrites its own text about once a second with
 * the rate and the peak memory.
 */
#include "system/FrameMeter.h"

#include "engine/Runtime.h"

#include <cmath>
#include <sys/resource.h>

namespace velmora {
namespace {

constexpr engine::Point kSize{220, 32};
constexpr double kPeriodMilliseconds = 1000;

long peakMegabytes()
{
#ifdef __APPLE__
    // `ru_maxrss` is in bytes on Apple's systems and in kilobytes on Linux, hence the two
    // divisors.
    constexpr long kUnitsInMegabyte = 1 << 20;
#else
    constexpr long kUnitsInMegabyte = 1 << 10;
#endif
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / kUnitsInMegabyte;
}

}  // namespace

FrameMeter::FrameMeter()
    : TextField(kSize, {.size = 20, .color = {}, .align = engine::Align::Start, .outline = 2}),
      countingSince_(engine::runtime().uptime()), counting_(engine::runtime().onFrame.connect([this] { countFrame(); }))
{
    name = "FrameMeter";
    touchable = false;
}

void FrameMeter::countFrame()
{
    ++frames_;
    const double elapsed = engine::runtime().uptime() - countingSince_;
    if (elapsed < kPeriodMilliseconds)
        return;
    // Divides by the time really passed, as a period ends only on a frame: 61 frames in 1016
    // milliseconds show as 60.
    const auto rate = std::lround(frames_ * kPeriodMilliseconds / elapsed);
    setText(std::to_string(rate) + " fps  " + std::to_string(peakMegabytes()) + " MB");
    frames_ = 0;
    countingSince_ += elapsed;
}

}  // namespace velmora
