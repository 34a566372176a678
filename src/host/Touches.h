#pragma once

#include "engine/Input.h"
#include "host/Screen.h"

#include <SDL_events.h>

#include <map>
#include <optional>

namespace host {

// Turns the window's mouse and finger events into the engine's one finger and its zoom gesture. The left button is a
// finger; the wheel and two fingers zoom. A finger that only trembles where it came down does not move, so a tap is
// never taken for a drag.
class Touches {
public:
    explicit Touches(engine::Input& input) : input_(input) {}

    // `windowSize` is in the units of mouse events.
    void handle(const SDL_Event& event, const Screen& screen, engine::Point windowSize);
    // For when the releases will not come.
    void forget();

private:
    void press(engine::Point position);
    void move(engine::Point position);
    void fingerDown(SDL_FingerID finger, engine::Point position);
    void fingerMoved(SDL_FingerID finger, engine::Point position);
    void fingerUp(SDL_FingerID finger);

    engine::Input& input_;
    std::map<SDL_FingerID, engine::Point> fingers_;
    SDL_FingerID first_ = 0;
    std::optional<engine::Point> restingAt_;  // where the finger came down, until it has left that spot
    engine::Point mouse_ = engine::kStageCentre;
};

}  // namespace host
