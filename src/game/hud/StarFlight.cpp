/*
 * Flies stars into the header's counter while the amount there counts up. plan() gives each star a
 * random curve and must come before play(), which restarts the planned motion and sets the step
 * for the count. header_animation_loop() then moves the shown amount on frame by frame, and the
 * end of the flight puts the saved amount in its place.
 */
#include "game/hud/StarFlight.h"

#include "common/MyUtil.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "game/hud/Header.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using engine::Motion;
using engine::Point;
using engine::Property;
using MyUtil::xGetRandom;

constexpr int kScatter = 10;
constexpr int kSwerve = 150;

Point scattered(Point centre, int reachX, int reachY)
{
    return centre + Point{xGetRandom(-reachX, reachX), xGetRandom(-reachY, reachY)};
}

Motion flightOf(engine::DisplayObject& star, Point source, Point target, int targetWidth)
{
    const Point from = scattered(source, kScatter, kScatter);
    const Point to = scattered(target, targetWidth / 2, kScatter);
    // The curve bends around the middle of the way, shifted by up to 150 in both directions, which
    // spreads the paths apart.
    const Point control = scattered((source + target) / 2.0, kSwerve, kSwerve);
    const double firstTurn = xGetRandom(0, 360);
    const double lastTurn = xGetRandom(5, 20) * 360;

    // A star flies for 0.5 to 1 second and sets off 0.05 to 0.5 seconds late, so a whole flight
    // lasts 1.5 seconds at most.
    Motion flight{star, xGetRandom(5, 10) / 10.0};
    flight.curve(Property::X, from.x, std::trunc(control.x), to.x);
    flight.curve(Property::Y, from.y, std::trunc(control.y), to.y);
    flight.between(Property::Rotation, firstTurn, lastTurn);
    flight.between(Property::Scale, xGetRandom(10, 80) / 100.0, 1);
    flight.between(Property::Alpha, xGetRandom(10, 100) / 100.0, 1);
    // Stars are created hidden; this shows them for the flight and hides them on landing.
    flight.between(Property::Visible, 1, 0);
    return flight.delayed(xGetRandom(1, 10) / 20.0);
}

}  // namespace

StarFlight::StarFlight(Header& header, int starCount) : header_(header)
{
    touchable = false;
    for (int i = 0; i < starCount; ++i) {
        const auto star = engine::runtime().library().create("StarMC");
        star->visible = false;
        addChild(star);
    }
}

void StarFlight::plan(Point source)
{
    jumpToEnd();
    const double width = header_.mystars().width();
    // The counter's origin is its right end, so half the width back is its middle. With the origin
    // at 600 and a width of 120, stars land around 540, up to 60 to either side.
    const Point target = header_.mystars().toStage() - Point{width / 2, 0};
    std::vector<Motion> flights;
    for (const auto& star : children())
        flights.push_back(flightOf(*star, source, target, static_cast<int>(width)));
    lightTween_.set(Motion::parallel(std::move(flights)), [this] { header_.header_reload(); });
}

void StarFlight::play(double fromStars, double toStars)
{
    lightTween_.restart();
    _setMoneyLoopProperty(fromStars, toStars);
}

void StarFlight::_setMoneyLoopProperty(double fromStars, double toStars)
{
    shown_ = fromStars;
    goal_ = toStars;
    // Spreads the difference over the flight's frames: 900 stars in 1.5 seconds at 30 frames a
    // second make 20 a frame. The minimum of one frame prevents a division by zero when the motion
    // has no length.
    step_ = (toStars - fromStars) / std::max(1.0, std::ceil(lightTween_.duration() * engine::runtime().frameRate));
}

void StarFlight::header_animation_loop()
{
    if (!isPlaying() || shown_ == goal_)
        return;
    // The clamp stops the count exactly on the goal in both directions, which the equality test
    // above relies on.
    shown_ = step_ > 0 ? std::min(shown_ + step_, goal_) : std::max(shown_ + step_, goal_);
    header_.showStars(shown_);
}

}  // namespace velmora
