/*
 * Changes properties of objects over time. A motion is a tree that can be applied at any moment
 * without remembering the last one; a tween adds a position, a clock and a completion. While a
 * tween plays, the runtime's tween signal calls tick, which works out the position from the clock
 * and applies the motion until its end.
 */
#include "engine/Tween.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
// Twelve frames are half a second, however their times round.
constexpr double kTolerance = 1e-6;

double secondsNow()
{
    return runtime().uptime() / kMillisecondsPerSecond;
}

}  // namespace

Motion::Motion(Animatable& target, double seconds, Ease ease) : target_(target.watch()), ease_(ease), seconds_(seconds)
{
}

Motion Motion::wait(double seconds)
{
    return Motion{}.delayed(seconds);
}

Motion Motion::serial(std::vector<Motion> steps)
{
    Motion group;
    group.serial_ = true;
    // The durations are summed before the steps are moved away.
    for (const auto& step : steps)
        group.seconds_ += step.duration();
    group.parts_ = std::move(steps);
    return group;
}

Motion Motion::parallel(std::vector<Motion> parts)
{
    Motion group;
    for (const auto& part : parts)
        group.seconds_ = std::max(group.seconds_, part.duration());
    group.parts_ = std::move(parts);
    return group;
}

Motion& Motion::to(Property property, double value)
{
    // In a serial, a second step built this way starts from the value before the first has run,
    // not from where the first ends. If the object has died, the start equals the end.
    const auto target = target_.lock();
    return between(property, target ? target->get(property) : value, value);
}

Motion& Motion::between(Property property, double from, double to)
{
    changes_.push_back({property, from, std::nullopt, to});
    return *this;
}

Motion& Motion::curve(Property property, double from, double control, double to)
{
    changes_.push_back({property, from, control, to});
    return *this;
}

Motion& Motion::delayed(double seconds)
{
    delay_ += seconds;
    return *this;
}

void Motion::apply(double time) const
{
    time -= delay_;
    if (const auto target = target_.lock()) {
        // At the end t is exactly 1, so the final values are exact. The lower bound on the divisor
        // keeps a motion of no length from dividing by zero.
        const double t = time >= seconds_ - kTolerance ? 1 : ease(ease_, time / std::max(seconds_, kTolerance));
        for (const auto& [property, from, control, to] : changes_) {
            // The curve is two nested interpolations: from 0 by 10 to 0, halfway gives 5 and 5,
            // hence 5.
            target->set(property, control ? std::lerp(std::lerp(from, *control, t), std::lerp(*control, to, t), t)
                                          : std::lerp(from, to, t));
        }
    }
    // Parallel parts all get the same time. Serial steps get what the earlier ones left: with
    // steps of 1 and 2 seconds, time 1.5 puts the first at its end and the second at 0.5. Steps
    // that have not begun are not applied, so they cannot overwrite a property that an earlier
    // step is moving.
    for (const auto& part : parts_) {
        part.apply(time);
        if (!serial_)
            continue;
        time -= part.duration();
        if (time < -kTolerance)
            break;
    }
}

Tween::Tween(Motion motion, std::function<void()> onComplete)
    : motion_(std::move(motion)), onComplete_(std::move(onComplete))
{
}

void Tween::set(Motion motion, std::function<void()> onComplete)
{
    stop();
    motion_ = std::move(motion);
    onComplete_ = std::move(onComplete);
    position_ = 0;
}

void Tween::start(Motion motion, std::function<void()> onComplete)
{
    set(std::move(motion), std::move(onComplete));
    play();
}

void Tween::restart()
{
    position_ = 0;
    play();
}

void Tween::play()
{
    if (position_ >= duration())
        position_ = 0;
    // Dates the start back by what has already played: resuming at 2 when the clock says 10 gives
    // a start of 8.
    startedAt_ = secondsNow() - position_;
    motion_.apply(position_);
    ticking_ = runtime().onTweens.connect([this] { tick(); });
}

void Tween::gotoAndStop(double seconds)
{
    stop();
    position_ = std::clamp(seconds, 0.0, duration());
    motion_.apply(position_);
}

void Tween::jumpToEnd()
{
    if (isPlaying())
        gotoAndStop(duration());
}

void Tween::tick()
{
    // Taken from the clock rather than added up, so a late tick skips ahead and the total time
    // stays right.
    position_ = secondsNow() - startedAt_;
    if (position_ < duration() - kTolerance) {
        motion_.apply(position_);
        return;
    }
    // Applies the end and disconnects before the completion runs, so the completion may start this
    // tween again.
    gotoAndStop(duration());
    // A copy, because the completion may restart or destroy this tween.
    if (const auto onComplete = onComplete_)
        onComplete();
}

}  // namespace engine
