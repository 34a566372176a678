#pragma once

#include "engine/DisplayObject.h"

#include <optional>

namespace velmora {

// Pans an object by as much as the finger moves over a tap area, once a frame. It must outlive neither.
class MoveMC {
public:
    MoveMC(engine::DisplayObject& targetMC, engine::DisplayObject& tapMC) : targetMC_(targetMC), tapMC_(tapMC) {}
    MoveMC(const MoveMC&) = delete;
    MoveMC& operator=(const MoveMC&) = delete;

    void moveStart();
    void moveStop();
    // Applies the finger's travel since the last call and sets the object upright. False if there was none.
    bool moveLoop();

    bool isStart() const { return touches_.connected(); }
    bool isMove() const { return pressed_; }

private:
    void touched(const engine::PointerEvent& event);

    engine::DisplayObject& targetMC_;
    engine::DisplayObject& tapMC_;
    bool pressed_ = false;
    engine::Point applied_{};
    std::optional<engine::Point> pending_;
    engine::Connection touches_;
};

}  // namespace velmora
