/*
 * SDL's mouse and finger events become presses, moves, releases and zooms of the engine's input,
 * all in stage coordinates. The mouse and the first finger both go through press() and move(),
 * which share one resting spot and so forgive the same trembling. The last position of each finger
 * that is down is kept, and a pair's zoom is worked out from it.
 */
#include "host/Touches.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace host {

using engine::Point;

namespace {

constexpr double kZoomPerNotch = 1.1;
// How far a finger may stray from its press and still be at rest, in stage units: about a millimetre of a phone.
constexpr double kSlop = 12;

}  // namespace

void Touches::handle(const SDL_Event& event, const Screen& screen, Point windowSize)
{
    // Takes a fraction of the window, because mouse events count window units while SDL's finger
    // events are fractions already. A mouse at 400 in a window 800 wide gives 0.5, which is pixel
    // 800 on a screen of 1600.
    const auto onStage = [&](Point fraction) {
        return screen.toStage(fraction * Point{screen.width(), screen.height()});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        mouse_ = onStage(Point{event.button.x, event.button.y} / windowSize);
        if (event.button.button == SDL_BUTTON_LEFT)
            press(mouse_);
        break;
    case SDL_MOUSEMOTION:
        mouse_ = onStage(Point{event.motion.x, event.motion.y} / windowSize);
        move(mouse_);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input_.release();
        break;
    case SDL_MOUSEWHEEL:
        // Two notches forward zoom by 1.1 * 1.1 = 1.21, and one back by 1 / 1.1.
        if (event.wheel.preciseY != 0)
            input_.zoom(mouse_, Point{std::pow(kZoomPerNotch, event.wheel.preciseY)});
        break;
    case SDL_FINGERDOWN: fingerDown(event.tfinger.fingerId, onStage({event.tfinger.x, event.tfinger.y})); break;
    case SDL_FINGERMOTION: fingerMoved(event.tfinger.fingerId, onStage({event.tfinger.x, event.tfinger.y})); break;
    case SDL_FINGERUP: fingerUp(event.tfinger.fingerId); break;
    default: break;
    }
}

void Touches::forget()
{
    fingers_.clear();
    input_.cancel();
}

void Touches::press(Point position)
{
    restingAt_ = position;
    input_.press(position);
}

void Touches::move(Point position)
{
    if (restingAt_ && glm::distance(*restingAt_, position) <= kSlop)
        return;
    // Once the finger has strayed further than the slop, coming back near the press still counts
    // as moving.
    restingAt_.reset();
    input_.move(position);
}

void Touches::fingerDown(SDL_FingerID finger, Point position)
{
    fingers_[finger] = position;
    if (fingers_.size() == 1) {
        first_ = finger;
        // In this mode a further finger ends the first one's press, so that a pinch does not drag
        // as well.
        press(position);
    } else if (input_.mode == engine::Input::Mode::Gestures) {
        input_.cancel();
    }
}

void Touches::fingerMoved(SDL_FingerID finger, Point position)
{
    const auto moved = fingers_.find(finger);
    // After forget() a finger that is still down is unknown here, and its motions are ignored
    // until it is pressed anew.
    if (moved == fingers_.end())
        return;
    const auto from = std::exchange(moved->second, position);
    if (finger == first_)
        move(position);
    if (fingers_.size() != 2)
        return;
    const auto other = (moved == fingers_.begin() ? std::next(moved) : fingers_.begin())->second;
    const double before = glm::distance(from, other);
    const double after = glm::distance(position, other);
    // The zoom is the ratio of the distances: from 200 apart to 300 gives 1.5 about their
    // midpoint. A distance of zero would give a division by zero or a zoom to nothing.
    if (before > 0 && after > 0 && before != after)
        input_.zoom((position + other) / 2.0, Point{after / before});
}

void Touches::fingerUp(SDL_FingerID finger)
{
    if (fingers_.erase(finger) > 0 && finger == first_)
        input_.release();
}

}  // namespace host
