#pragma once

#include "engine/Runtime.h"

namespace velmora {

// Whole seconds since 1970, in which the lifecycle and the ads keep their times.
inline std::int64_t nowInSeconds()
{
    return engine::runtime().now() / 1000;
}

}  // namespace velmora
