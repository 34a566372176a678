#pragma once

#include <optional>
#include <string_view>

// The curves of keyframes and tweens.
namespace engine {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutElastic, OutBounce, Hold };

// How far along a motion is at `t`, both from 0 to 1; the overshooting curves leave that range in between.
double ease(Ease curve, double t);

// The curve that a symbol file calls `name`, such as "outBack".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
