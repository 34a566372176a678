#pragma once

#include "common/scroll/DepthManager.h"
#include "engine/Container.h"

#include <optional>

namespace velmora {

// Scrolls a tall container up and down inside its mask. The content follows a drag, flies on when the finger lifts and
// springs back from beyond either end; children outside the band are hidden. It measures the content once, when it is
// made, and must not outlive the objects that it is given.
class MyScroll {
public:
    // The finger is taken on `handle`, or else on the container.
    explicit MyScroll(engine::Container& container, engine::DisplayObject* handle = nullptr,
                      const std::optional<DepthManager::Parts>& bar = std::nullopt);
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    // These switch `play_loop` on and off. A drag moves the content either way.
    void run() { startFlg_ = true; }
    void stop() { startFlg_ = false; }
    void play_loop();
    // Jumps to a place between the content's end (0) and its beginning (1).
    void OrderDepth(double fraction) { container_.y = minY_ + (maxY_ - minY_) * fraction; }
    // Ends it for good.
    void _remove();

    // Still true while the container's children hear of the release.
    bool isDragging() const { return finger_ == Finger::Dragging; }

private:
    enum class Finger { Released, Pressed, Dragging };
    enum class Spring { None, ToMin, ToMax };

    void touched(const engine::PointerEvent& event);
    void press(double y);
    void move(double y);
    void startSpringBack();
    void glide();
    void hideChildrenOutOfSight();

    engine::Container& container_;
    std::optional<engine::Rect> band_;
    double minY_ = 0;  // where the container shows the content's end,
    double maxY_ = 0;  // and its beginning
    bool startFlg_ = false;
    Finger finger_ = Finger::Released;
    Spring spring_ = Spring::None;
    double fingerY_ = 0;
    double lastStep_ = 0;
    double speed_ = 0;
    double checkedY_ = 0;
    std::optional<DepthManager> depthManager_;
    engine::Connection touches_;
};

}  // namespace velmora
