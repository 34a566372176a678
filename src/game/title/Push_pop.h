#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

// The title's notice about notifications, shown on iOS. Its body grows in, and shrinks away after a tap on its one
// button; while it moves, the button does nothing.
class Push_pop : public engine::Clip {
public:
    Push_pop();

    // `closeFunc` is called once, when the notice has gone.
    void _start(std::function<void()> closeFunc = {});
    void _remove();
    // True from `_start` until the notice has gone.
    bool startFlg() const { return visible; }

private:
    void confirm();
    void closed();

    engine::DisplayObject& body_;
    engine::DisplayObject& okButton_;
    engine::Tween scaling_;
    std::function<void()> closeFunc_;
};

}  // namespace velmora
