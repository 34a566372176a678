/*
 * Splits scrolling between pointer events and the frame tick. Events move the container directly
 * during a drag and leave the last step behind as its speed. Once the finger is off, play_loop
 * uses that speed for the glide and the spring-back, then updates the children's visibility and
 * the scroll bar.
 */
#include "common/scroll/MyScroll.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double kDragThreshold = 11;
constexpr double kFriction = 0.92;
constexpr double kSlowest = 0.2;
// The speed of a spring-back, as a share of the overshoot.
constexpr double kSpringShare = 1.0 / 8;
// A last step shorter than this is a resting finger.
constexpr double kRestingStep = 1;

}  // namespace

using engine::Pointer;

MyScroll::MyScroll(engine::Container& container, engine::DisplayObject* handle,
                   const std::optional<DepthManager::Parts>& bar)
    : container_(container),
      touches_((handle ? *handle : container).onPointer.connect([this](const auto& event) { touched(event); }))
{
    if (const auto* mask = container.mask())
        band_ = mask->boundsInParent();
    const auto content = container.boundsInParent();
    minY_ = container.y - content.height + (band_ ? band_->height : 0);
    maxY_ = content.y;
    // Content that fits gives crossed limits, for instance a maxY_ of 0 and a minY_ of 100 for a
    // height of 300 in a band of 400, so both collapse to one resting place.
    if (maxY_ < minY_)
        minY_ = maxY_ = 0;
    if (bar)
        depthManager_.emplace(*bar, [this](double fraction) { OrderDepth(fraction); });
}

void MyScroll::play_loop()
{
    if (!startFlg_)
        return;
    if (finger_ == Finger::Released) {
        startSpringBack();
        glide();
    }
    hideChildrenOutOfSight();
    // Content that fits always shows its beginning.
    if (depthManager_)
        depthManager_->synchroDepth(maxY_ > minY_ ? (container_.y - minY_) / (maxY_ - minY_) : 1);
}

void MyScroll::_remove()
{
    stop();
    finger_ = Finger::Released;
    depthManager_.reset();
    touches_.disconnect();
}

void MyScroll::touched(const engine::PointerEvent& event)
{
    if (event.kind == Pointer::Press)
        press(event.position.y);
    else if (event.kind == Pointer::Move)
        move(event.position.y);
    else if (event.kind == Pointer::Release || event.kind == Pointer::RollOut)
        finger_ = Finger::Released;
}

void MyScroll::press(double y)
{
    if (finger_ == Finger::Pressed)
        return;
    finger_ = Finger::Pressed;
    fingerY_ = y;
    spring_ = Spring::None;
    lastStep_ = speed_ = 0;
}

void MyScroll::move(double y)
{
    // fingerY_ stays at the press until the threshold is met, so the first step carries the whole
    // way: after a press at 100, a move to 105 does nothing and one to 112 shifts by 12.
    if (finger_ == Finger::Pressed && std::abs(y - fingerY_) >= kDragThreshold)
        finger_ = Finger::Dragging;
    if (!isDragging())
        return;
    lastStep_ = speed_ = y - std::exchange(fingerY_, y);
    container_.y += lastStep_;
}

void MyScroll::startSpringBack()
{
    const double y = container_.y;
    if (spring_ != Spring::None || (y >= minY_ && y <= maxY_))
        return;
    spring_ = y < minY_ ? Spring::ToMin : Spring::ToMax;
    // With minY_ at -600 and y at -640 the speed starts at 5, and friction makes the first step
    // 4.6.
    speed_ = ((y < minY_ ? minY_ : maxY_) - y) * kSpringShare;
}

void MyScroll::glide()
{
    speed_ *= kFriction;
    if (std::abs(speed_) < kSlowest)
        speed_ = 0;
    // After a resting finger the spring is wound anew on every frame, so the content eases in instead of snapping.
    if (speed_ == 0 || std::abs(lastStep_) < kRestingStep)
        spring_ = Spring::None;

    double& y = container_.y;
    y += speed_;
    // Crossing the limit ends the spring, and the content is set exactly on it instead of running
    // past.
    if ((spring_ == Spring::ToMax && y <= maxY_) || (spring_ == Spring::ToMin && y >= minY_)) {
        y = spring_ == Spring::ToMax ? maxY_ : minY_;
        speed_ = 0;
        spring_ = Spring::None;
    }
}

void MyScroll::hideChildrenOutOfSight()
{
    if (!band_ || container_.y == checkedY_)
        return;
    checkedY_ = container_.y;
    // A whole height either way, since a child's origin may lie anywhere in it.
    for (const auto& child : container_.children()) {
        const double y = container_.y + child->y;
        const double height = child->height();
        // In a band from 0 to 400, a child 50 high shows while its y lies between -50 and 450.
        child->visible = y + height >= band_->y && y - height <= band_->bottom();
    }
}

}  // namespace velmora
