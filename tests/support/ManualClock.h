#pragma once

#include "engine/Ports.h"

namespace velmora::test {

// A clock that moves only when the test moves it.
class ManualClock : public engine::Clock {
public:
    std::int64_t now() const override { return wall; }
    double uptime() const override { return sinceLaunch; }

    std::int64_t wall = 1'800'000'000'000;
    double sinceLaunch = 0;
};

}  // namespace velmora::test
