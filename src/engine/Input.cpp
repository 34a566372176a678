/*
 * Turns one finger's actions into pointer events along a chain from the object hit up to the
 * stage. press, move and release each find that chain afresh, let rollTo report what was left or
 * entered, then bubble their own event. entered_ remembers the chain between calls.
 */
#include "engine/Input.h"

#include "engine/Container.h"

#include <algorithm>

namespace engine {

void Input::press(Point position)
{
    cancel();
    down_ = true;
    position_ = position;
    const Chain chain = chainAt(position);
    rollTo(chain);
    bubble(Pointer::Press, chain);
}

void Input::move(Point position)
{
    if (!down_)
        return;
    position_ = position;
    const Chain chain = chainAt(position);
    rollTo(chain);
    bubble(Pointer::Move, chain);
}

void Input::release()
{
    if (!down_)
        return;
    // The tree may have moved under a resting finger.
    const Chain chain = chainAt(position_);
    rollTo(chain);
    // Cleared before the event goes out, so that listeners to Release already find isDown() false.
    down_ = false;
    bubble(Pointer::Release, chain);
    rollTo({});
}

void Input::cancel()
{
    down_ = false;
    rollTo({});
}

void Input::zoom(Point position, Point factor)
{
    if (mode != Mode::Gestures)
        return;
    position_ = position;
    bubble(Pointer::Zoom, chainAt(position), factor);
}

Input::Chain Input::chainAt(Point position) const
{
    DisplayObject* hit = stage_.hitTest(position);
    Chain chain;
    // A miss counts as a hit on the stage, so the chain is not empty and bubble may take its
    // front. Its shared pointers keep the objects alive while listeners change the tree.
    for (auto* object = hit ? hit : &stage_; object; object = object->parent())
        chain.push_back(object->shared_from_this());
    return chain;
}

void Input::rollTo(const Chain& chain)
{
    Chain before;
    // The new chain is stored before any event goes out, so a listener that calls back into Input
    // meets the current state.
    for (const auto& weak : std::exchange(entered_, {chain.begin(), chain.end()})) {
        if (auto object = weak.lock())
            before.push_back(std::move(object));
    }
    for (const auto& object : before) {
        if (std::ranges::find(chain, object) == chain.end())
            object->onPointer.emit({Pointer::RollOut, position_, *object});
    }
    for (auto entering = chain.rbegin(); entering != chain.rend(); ++entering) {
        if (std::ranges::find(before, *entering) == before.end())
            (*entering)->onPointer.emit({Pointer::RollOver, position_, **entering});
    }
}

void Input::bubble(Pointer kind, const Chain& chain, Point zoom) const
{
    const PointerEvent event{kind, position_, *chain.front(), zoom};
    for (const auto& object : chain)
        object->onPointer.emit(event);
}

}  // namespace engine
