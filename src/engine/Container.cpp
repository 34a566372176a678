/*
 * Keeps the child list and the children's parent pointers in step, and passes measuring, drawing
 * and touches down the tree. List order is drawing order, so touches walk it backwards to meet the
 * topmost child first. Removed children go to the runtime, which holds them until the frame ends.
 */
#include "engine/Container.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Container::~Container()
{
    // Children may outlive the container through other references, so none may keep a pointer to
    // it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    // A cycle would make walks such as `stageMatrix` recurse without end.
    if (child.get() == this || isInside(*child))
        throw std::logic_error{description() + " cannot hold itself"};

    // The child leaves its old place before the index is used: moving A to index 1 in A, B, C
    // gives B, A, C.
    if (child->parent_)
        std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Container::removeChild(DisplayObject& child)
{
    if (child.parent_ != this)
        return;
    const auto place = children_.begin() + childIndex(child);
    // The list may hold the last reference, so the runtime must get the child before the erase.
    runtime().keepUntilFrameEnds(*place);
    child.parent_ = nullptr;
    children_.erase(place);
}

void Container::removeChildren()
{
    // The loop runs over a detached list, so `children_` is already empty when the first child is
    // let go.
    for (auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        runtime().keepUntilFrameEnds(std::move(child));
    }
}

int Container::childIndex(const DisplayObject& child) const
{
    const auto place = std::ranges::find_if(children_, [&](const auto& held) { return held.get() == &child; });
    if (place == children_.end())
        throw std::logic_error{child.name + " is not a child of " + description()};
    return static_cast<int>(place - children_.begin());
}

DisplayObject* Container::find(std::string_view path) const
{
    // For "a.b.c" this finds "a" and leaves "b.c" to it. Only the first match is entered; a later
    // "a" is not tried.
    const auto dot = path.find('.');
    DisplayObject* first = findNamed(path.substr(0, dot));
    if (dot == std::string_view::npos)
        return first;
    const auto* holder = dynamic_cast<const Container*>(first);
    return holder ? holder->find(path.substr(dot + 1)) : nullptr;
}

DisplayObject* Container::findNamed(std::string_view childName) const
{
    // Direct children win over those in unnamed groups, whatever their order in the list.
    for (const auto& child : children_) {
        if (child->name == childName)
            return child.get();
    }
    for (const auto& child : children_) {
        const auto* group = child->name.empty() ? dynamic_cast<const Container*>(child.get()) : nullptr;
        if (auto* found = group ? group->findNamed(childName) : nullptr)
            return found;
    }
    return nullptr;
}

void Container::failOnMissing(std::string_view path) const
{
    throw std::runtime_error{description() + ": the child " + std::string{path} +
                             (find(path) ? " is of another kind" : " is missing")};
}

void Container::measure(const Matrix& matrix, Bounds& bounds) const
{
    for (const auto& child : children_)
        child->measure(matrix * child->matrix(), bounds);
}

void Container::paint(DrawList& list, const DrawState& state) const
{
    for (const auto& child : children_)
        child->draw(list, state);
}

bool Container::covers(Point local) const
{
    if (hitArea)
        return hitArea->contains(local);
    return std::ranges::any_of(children_, [&](const auto& child) {
        return child->visible && !child->isMask_ && child->coversUnder(child->matrix(), local);
    });
}

DisplayObject* Container::pick(Point local)
{
    if (hitArea && !hitArea->contains(local))
        return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // A child's own hit still decides whether the container is touched, even when
        // `touchChildren` is false.
        if (auto* hit = (*child)->hitTest(local))
            return touchChildren ? hit : this;
    }
    // Gaps inside a hit area belong to the container; without one they let the touch through.
    return hitArea ? this : nullptr;
}

}  // namespace engine
