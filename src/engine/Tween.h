#pragma once

#include "engine/Animatable.h"
#include "engine/Easing.h"
#include "engine/Signal.h"

#include <optional>

namespace engine {

// A description of movement over seconds, which a `Tween` plays:
//
//     fade_.start(Motion{box, 0.3}.between(Property::Alpha, 0, 1), [this] { opened(); });
//
// It does not keep its objects alive, and skips those that have died.
class Motion {
public:
    // Nothing, for no time.
    Motion() = default;
    Motion(Animatable& target, double seconds, Ease ease = Ease::Linear);

    static Motion wait(double seconds);
    static Motion serial(std::vector<Motion> steps);
    static Motion parallel(std::vector<Motion> parts);

    // From the value that the property has at this call.
    Motion& to(Property property, double value);
    Motion& between(Property property, double from, double to);
    // Along a Bézier curve with one control value.
    Motion& curve(Property property, double from, double control, double to);
    // Holds its starting values for a while first.
    Motion& delayed(double seconds);

    double duration() const { return delay_ + seconds_; }
    // Gives the objects their values of that moment.
    void apply(double time) const;

private:
    struct Change {
        Property property;
        double from;
        std::optional<double> control;
        double to;
    };

    std::weak_ptr<Animatable> target_;
    std::vector<Change> changes_;
    Ease ease_ = Ease::Linear;
    std::vector<Motion> parts_;
    bool serial_ = false;
    double delay_ = 0;
    double seconds_ = 0;
};

// Plays a motion by the clock. Kept as a member, it stops with its owner, so its completion never reaches a dead
// object.
class Tween {
public:
    Tween() = default;
    explicit Tween(Motion motion, std::function<void()> onComplete = {});
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Takes another motion and stands, stopped, at its beginning without applying it.
    void set(Motion motion, std::function<void()> onComplete = {});
    // `set`, then `restart`.
    void start(Motion motion, std::function<void()> onComplete = {});

    // Plays from the beginning, whose values apply at once.
    void restart();
    // Plays on from where it stands; from the beginning if that is the end.
    void play();
    void stop() { ticking_.disconnect(); }
    // Applies that moment and stops. The completion does not run.
    void gotoAndStop(double seconds);
    // If it plays: `gotoAndStop` at the end.
    void jumpToEnd();

    bool isPlaying() const { return ticking_.connected(); }
    double duration() const { return motion_.duration(); }
    double position() const { return position_; }

private:
    void tick();

    Motion motion_;
    std::function<void()> onComplete_;
    Connection ticking_;
    double position_ = 0;
    double startedAt_ = 0;
};

}  // namespace engine
