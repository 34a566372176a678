#pragma once

#include "engine/Random.h"

#include <iterator>

namespace velmora::test {

// The choices of an abusive test. They are kept apart from the game's own chance, and a seed repeats them anywhere.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : random_(seed) {}

    // Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(random_.next() * (high - low + 1)); }
    bool oneIn(int cases) { return between(1, cases) == 1; }
    std::size_t indexIn(const auto& items) { return between(1, static_cast<int>(std::size(items))) - 1; }
    auto& among(auto& items) { return items[indexIn(items)]; }

private:
    engine::Random random_;
};

}  // namespace velmora::test
