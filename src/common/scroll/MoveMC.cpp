/*
 * Collects pointer events as they arrive and applies them to the target once per moveLoop call, so
 * that several moves within a frame cost one update.
 */
#include "common/scroll/MoveMC.h"

namespace velmora {

using engine::Pointer;

void MoveMC::moveStart()
{
    if (!isStart())
        touches_ = tapMC_.onPointer.connect([this](const auto& event) { touched(event); });
}

void MoveMC::moveStop()
{
    touches_.disconnect();
    pressed_ = false;
}

bool MoveMC::moveLoop()
{
    if (!pressed_ || !pending_)
        return false;
    targetMC_.rotation = 0;
    // The shift is relative to the place last applied: after a press at 100 and moves to 104 and
    // 110, one call shifts by 10.
    targetMC_.setPosition(targetMC_.position() + *pending_ - applied_);
    applied_ = *pending_;
    pending_.reset();
    return true;
}

void MoveMC::touched(const engine::PointerEvent& event)
{
    if (event.kind == Pointer::Press) {
        pressed_ = true;
        applied_ = event.position;
        pending_.reset();
    } else if (event.kind == Pointer::Move && pressed_) {
        pending_ = event.position;
    } else if (event.kind == Pointer::Release || event.kind == Pointer::RollOut) {
        pressed_ = false;
    }
}

}  // namespace velmora
