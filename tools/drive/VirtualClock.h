#pragma once

#include "engine/Runtime.h"

namespace drive {

// Time that passes frame by frame. It counts frames rather than adding up their lengths, so 24 are exactly a second.
class VirtualClock : public engine::Clock {
public:
    explicit VirtualClock(std::int64_t now) : launchedAt_(now) {}

    std::int64_t now() const override { return launchedAt_ + static_cast<std::int64_t>(uptime()); }
    double uptime() const override { return skipped_ + frames_ * 1000.0 / engine::Runtime::kNominalFrameRate; }

    void tick() { ++frames_; }
    void skip(double milliseconds) { skipped_ += milliseconds; }
    void setNow(std::int64_t time) { launchedAt_ += time - now(); }

private:
    std::int64_t launchedAt_;
    double frames_ = 0;
    double skipped_ = 0;
};

}  // namespace drive
