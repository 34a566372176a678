#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class DisplayObject;
class Object3D;
class Viewport;
}  // namespace engine

namespace drive {

// A class's name without its namespaces.
const std::string& className(const std::type_info& type);

// Something that is shown, as of a survey.
struct Sighting {
    engine::DisplayObject* object = nullptr;  // none for a 3D object
    std::string path;
    engine::Rect bounds;  // on the stage, of the parts that are shown; a 3D object's projected position
};

// Everything that is shown at one moment: on the stage, visible with all its ancestors, and reaching into the display.
// A path is names joined by dots: the last is the object's, the earlier ones are of any of its ancestors, in order. An
// object answers to its instance name, its symbol and its class.
class Survey {
public:
    Survey(engine::DisplayObject& stage, const engine::Rect& display);

    // The topmost match.
    std::optional<Sighting> find(std::string_view path) const;
    // All that have a name of their own, from back to front.
    std::vector<Sighting> named() const;

private:
    static constexpr int kNoParent = -1;
    struct Node {
        engine::DisplayObject* object;
        int parent;
        std::string_view name;
        std::string_view symbol;
        const std::type_info* type;
        std::optional<engine::Rect> shown = std::nullopt;

        bool answersTo(std::string_view word) const;
        std::string_view label() const;
    };

    void add(engine::DisplayObject& object, int parent, const engine::Matrix& parentMatrix);
    void add(const engine::Object3D& object, int parent, const engine::Matrix& screenToStage);
    void show(int index, const engine::Rect& bounds);
    bool matches(int index, std::string_view path) const;
    Sighting sightingOf(int index) const;

    engine::Rect display_;
    std::vector<Node> nodes_;
};

}  // namespace drive
