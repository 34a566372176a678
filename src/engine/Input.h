#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class DisplayObject;

// Press, Release, Move and Zoom bubble from the object hit up to the stage. RollOver and RollOut go to each object that
// the finger enters or leaves, and do not bubble.
enum class Pointer { Press, Release, Move, RollOver, RollOut, Zoom };

struct PointerEvent {
    Pointer kind;
    Point position;  // on the stage
    DisplayObject& target;
    Point zoom{1, 1};  // a zoom gesture's horizontal and vertical factor
};

// Turns one finger, or a mouse acting as one, into events on the display tree. The host calls it between frames.
class Input {
public:
    enum class Mode { TouchPoints, Gestures };

    explicit Input(DisplayObject& stage) : stage_(stage) {}

    void press(Point position);
    // Nothing happens unless the finger is down.
    void move(Point position);
    void release();
    // Ends the touch as if the finger slid off everything: when a second finger turns it into a pinch, say.
    void cancel();
    // Reaches the game only in gesture mode.
    void zoom(Point position, Point factor);

    bool isDown() const { return down_; }
    Point position() const { return position_; }

    Mode mode = Mode::TouchPoints;

private:
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;  // from the object hit up to the stage

    Chain chainAt(Point position) const;
    void rollTo(const Chain& chain);
    void bubble(Pointer kind, const Chain& chain, Point zoom = {1, 1}) const;

    DisplayObject& stage_;
    std::vector<std::weak_ptr<DisplayObject>> entered_;
    Point position_ = kStageCentre;
    bool down_ = false;
};

}  // namespace engine
