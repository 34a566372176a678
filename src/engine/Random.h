#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance. A seed gives the same numbers on every platform, which the standard library's
// distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double next();

private:
    std::uint64_t state_;
};

}  // namespace engine
