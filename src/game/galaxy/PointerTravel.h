#pragma once

#include "engine/Input.h"

#include <optional>

namespace velmora {

// Gathers a finger's movement between frames, so that a view applies a drag once a frame however many pointer events
// came. The view hands it every pointer event that it receives.
class PointerTravel {
public:
    void record(const engine::PointerEvent& event);
    // The way from the point last taken to the latest, on the stage; none if the finger has not moved since.
    std::optional<engine::Point> take();
    // The next way counts from here.
    void setLastMoveMemento(engine::Point point) { taken_ = point; }
    engine::Point getLastMovePoint() const { return taken_; }
    // Where the finger came down.
    engine::Point getFirstPoint() const { return first_; }
    bool isDown() const { return down_; }

private:
    void setFirstTouch(engine::Point point) { first_ = taken_ = point; }

    bool down_ = false;
    engine::Point first_{};
    engine::Point taken_{};
    std::optional<engine::Point> latest_;
};

}  // namespace velmora
