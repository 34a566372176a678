/*
 * Computes eased progress from closed formulas, one for each curve, and finds a curve by its
 * exact, case-sensitive name.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

double inBack(double t)
{
    constexpr double kOvershoot = 1.70158;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each a quarter as high as the one before.
double outBounce(double t)
{
    // Each parabola is measured from its middle, where time is 0, and reaches 1 at halfSpan to
    // either side. At t = 0.5, time goes from 1.375 to -0.125 and halfSpan to 0.5, which gives
    // about 0.77.
    double time = t * 2.75;
    double halfSpan = 1;
    while (time > halfSpan && halfSpan > 0.125) {
        time -= halfSpan * 1.5;
        halfSpan /= 2;
    }
    return 1 - halfSpan * halfSpan + time * time;
}

}  // namespace

double ease(Ease curve, double t)
{
    // The ends are exact whatever the curve, and this is what makes Hold jump to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (curve) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return (1 - std::cos(t * std::numbers::pi)) / 2;
    case Ease::InBack: return inBack(t);
    // inBack run backwards and upside down: at t = 0.5 it gives about -0.09, so this gives about
    // 1.09.
    case Ease::OutBack: return 1 - inBack(1 - t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5 * std::numbers::pi);
    case Ease::OutBounce: return outBounce(t);
    case Ease::Hold: return 0;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Ease>, 9> kNames{{
        {"linear", Ease::Linear},
        {"in", Ease::In},
        {"out", Ease::Out},
        {"inOut", Ease::InOut},
        {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack},
        {"outElastic", Ease::OutElastic},
        {"outBounce", Ease::OutBounce},
        {"hold", Ease::Hold},
    }};
    for (const auto& [known, curve] : kNames) {
        if (known == name)
            return curve;
    }
    return std::nullopt;
}

}  // namespace engine
