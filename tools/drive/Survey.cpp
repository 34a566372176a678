/*
 * Walks the display tree once and flattens its visible objects into a list where a parent comes
 * before its children. A node's shown bounds stay empty if nothing of it meets the display.
 * Lookups then work on the list alone, climbing by parent index. The nodes point at the live
 * objects, so a survey should be used before the stage changes.
 */
#include "drive/Survey.h"

#include "engine/Clip.h"
#include "engine/Viewport.h"
#include "host/Owned.h"

#include <cxxabi.h>

#include <typeindex>
#include <unordered_map>

namespace drive {

using engine::Matrix;
using engine::Rect;

namespace {

struct TypeName {
    std::string plain;
    bool isEngines = false;
};

const TypeName& nameOf(const std::type_info& type)
{
    static std::unordered_map<std::type_index, TypeName> known;
    // References into an unordered_map survive its growth, so callers may keep the name they get.
    auto& name = known[type];
    if (name.plain.empty()) {
        const host::Owned<char, free> demangled{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr)};
        std::string_view full = demangled ? demangled.get() : type.name();
        // Template arguments go first, as they may hold colons of their own. Then "velmora::Main"
        // gives "Main", and a name without a namespace stays whole because npos + 1 is 0.
        full = full.substr(0, full.find('<'));
        name = {std::string{full.substr(full.rfind(':') + 1)}, full.starts_with("engine::")};
    }
    return name;
}

Rect united(const Rect& a, const Rect& b)
{
    engine::Bounds bounds;
    Matrix{}.addCorners(a, bounds);
    Matrix{}.addCorners(b, bounds);
    return bounds.rect();
}

// Takes the last name off a path.
std::string_view takeLast(std::string_view& path)
{
    // "menu.play" gives "play" and leaves "menu". Without a dot the whole path is returned and an
    // empty one is left, which ends the loop in matches().
    const auto dot = path.rfind('.');
    const auto last = path.substr(dot + 1);
    path = path.substr(0, dot == std::string_view::npos ? 0 : dot);
    return last;
}

}  // namespace

const std::string& className(const std::type_info& type)
{
    return nameOf(type).plain;
}

// An empty word is refused first, or it would match every object without a name or symbol.
bool Survey::Node::answersTo(std::string_view word) const
{
    return !word.empty() && (word == name || word == symbol || word == className(*type));
}

// An engine object with neither name nor symbol has an empty label: named() leaves it out and
// paths pass over it. Other classes fall back on their class name.
std::string_view Survey::Node::label() const
{
    if (!name.empty())
        return name;
    return nameOf(*type).isEngines ? symbol : std::string_view{className(*type)};
}

Survey::Survey(engine::DisplayObject& stage, const Rect& display) : display_(display)
{
    add(stage, kNoParent, {});
}

void Survey::add(engine::DisplayObject& object, int parent, const Matrix& parentMatrix)
{
    if (!object.visible)
        return;
    // Kept as an index, because adding children may reallocate nodes_ and leave a reference
    // dangling.
    const auto index = static_cast<int>(nodes_.size());
    const auto* clip = dynamic_cast<engine::Clip*>(&object);
    nodes_.push_back({&object, parent, object.name, clip ? clip->symbol() : std::string_view{}, &typeid(object)});
    if (object.isMask()) {
        // A mask has bounds worth asking for, but adds nothing to those of its ancestors.
        if (const auto bounds = object.stageBounds(); bounds.intersects(display_))
            nodes_[index].shown = bounds;
        return;
    }

    const auto matrix = parentMatrix * object.matrix();
    if (const auto* container = dynamic_cast<engine::Container*>(&object)) {
        for (const auto& child : container->children())
            add(*child, index, matrix);
        // A hit area replaces the bounds gathered from the children, but only for this container.
        // Its ancestors keep what the children have already added.
        if (container->hitArea) {
            nodes_[index].shown.reset();
            show(index, matrix.boundsOf(*container->hitArea));
        }
        return;
    }
    show(index, matrix.boundsOf(object.localBounds()));
    if (auto* viewport = dynamic_cast<engine::Viewport*>(&object)) {
        // Positions in the scene are measured from the viewport's centre, so the origin is moved
        // there.
        for (const auto& child : viewport->scene().children())
            add(*child, index, matrix * Matrix::translation(object.localBounds().centre()));
    }
}

void Survey::add(const engine::Object3D& object, int parent, const Matrix& screenToStage)
{
    if (!object.visible)
        return;
    const auto index = static_cast<int>(nodes_.size());
    nodes_.push_back({nullptr, parent, object.name, {}, &typeid(object)});
    const auto point = screenToStage * object.screenPosition();
    // A 3-D object is shown as a point without size. It is set directly and not through show(), so
    // it does not widen its ancestors.
    if (object.depth() && !object.isCulled() && display_.contains(point))
        nodes_[index].shown = Rect{point.x, point.y, 0, 0};
    for (const auto& child : object.children())
        add(*child, index, screenToStage);
}

// Widens the node and all its ancestors. Bounds that only touch the display in part count whole:
// on a display 100 wide, a box from 90 to 110 is added up to 110.
void Survey::show(int index, const Rect& bounds)
{
    if (!bounds.intersects(display_))
        return;
    for (; index != kNoParent; index = nodes_[index].parent) {
        auto& shown = nodes_[index].shown;
        shown = shown ? united(*shown, bounds) : bounds;
    }
}

// The last word must fit the node itself, while earlier ones may skip levels: "menu.play" also
// finds a play inside a panel inside menu. Taking the nearest fitting ancestor is enough, since it
// leaves the most ancestors for the remaining words.
bool Survey::matches(int index, std::string_view path) const
{
    if (!nodes_[index].answersTo(takeLast(path)))
        return false;
    while (!path.empty()) {
        const auto word = takeLast(path);
        do {
            index = nodes_[index].parent;
            if (index == kNoParent)
                return false;
        } while (!nodes_[index].answersTo(word));
    }
    return true;
}

Sighting Survey::sightingOf(int index) const
{
    // Callers must have checked that the node is shown.
    Sighting sighting{nodes_[index].object, "", *nodes_[index].shown};
    for (; index != kNoParent; index = nodes_[index].parent) {
        if (const auto label = nodes_[index].label(); !label.empty())
            sighting.path.insert(0, std::string{label} + (sighting.path.empty() ? "" : "."));
    }
    return sighting;
}

std::optional<Sighting> Survey::find(std::string_view path) const
{
    // Searching from the back makes the last match win: a later sibling before an earlier one, and
    // a child before its parent.
    for (auto index = static_cast<int>(nodes_.size()); index-- > 0;) {
        if (nodes_[index].shown && matches(index, path))
            return sightingOf(index);
    }
    return std::nullopt;
}

std::vector<Sighting> Survey::named() const
{
    std::vector<Sighting> sightings;
    for (int index = 0; index < std::ssize(nodes_); ++index) {
        if (nodes_[index].shown && !nodes_[index].label().empty())
            sightings.push_back(sightingOf(index));
    }
    return sightings;
}

}  // namespace drive
