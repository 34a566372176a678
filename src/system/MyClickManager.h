#pragma once

#include "engine/DisplayObject.h"

#include <concepts>
#include <optional>

namespace velmora {

struct ClickEvent {
    engine::DisplayObject& target;  // the registered object that was touched
    engine::Point local;            // where, in its own space
};

// A callback that takes the event or takes nothing.
class ClickHandler : public std::function<void(const ClickEvent&)> {
public:
    ClickHandler() = default;
    template <std::invocable<const ClickEvent&> F>
    ClickHandler(F handler) : function(std::move(handler))
    {
    }
    template <std::invocable F>
    ClickHandler(F handler) : function([handler = std::move(handler)](const ClickEvent&) mutable { handler(); })
    {
    }
};

// Turns raw pointer events into the game's taps, and darkens what is pressed. A click is a press and a release on an
// object without leaving it in between. Like raw events, these bubble to the handlers of registered ancestors.
//
// A registration does not keep its object alive and ends with it. A second handler of a kind replaces the first, and a
// handler may remove any registration, its own included.
class MyClickManager {
public:
    using Object = engine::DisplayObject;

    explicit MyClickManager(double commonDownMeido = 0);
    MyClickManager(const MyClickManager&) = delete;
    MyClickManager& operator=(const MyClickManager&) = delete;
    ~MyClickManager();

    // These three replace each other, and give the object the common press lightness.
    void addEventListener(Object& object, ClickHandler onClick);
    void addEventListenerDown(Object& object, ClickHandler onDown);
    void addEventListenerDownUp(Object& object, ClickHandler onDown, ClickHandler onClick);
    // While the object is pressed: the finger moves on it, or slides off it.
    void addEventListenerMove(Object& object, ClickHandler onMove);
    void addEventListenerOut(Object& object, ClickHandler onOut);
    // The finger comes onto the object, wherever the press began.
    void addEventListenerOver(Object& object, ClickHandler onOver);

    void removeEventListener(const Object& object);
    // Removes everything that lies inside the scene, but not the scene itself.
    void removeEventListenerAll(const Object& scene);

    // Free tags by which a shared handler tells its objects apart; 0 until set.
    void setKey(Object& object, int key);
    void setKeySUB(Object& object, int key);
    int getKey(const ClickEvent& event) const;
    int getKeySUB(const ClickEvent& event) const;

    // These do nothing for an object that is not registered. A lightness runs from −1 (black) to 1 (white).
    void setDownMeido(const Object& object, double lightness);
    void setDefaultMeido(const Object& object, double lightness);
    // While false, the object ignores presses.
    void setClickFlg(const Object& object, bool takesPresses);
    std::optional<bool> getClickFlg(const Object& object) const;

    // Whether it is pressed, with the finger on its drawn shape.
    bool is_down(const Object& object) const;
    // Whether it is registered.
    bool hitCheck(const Object& object) const { return find(object) != nullptr; }

private:
    struct MyClick;

    MyClick* find(const Object& object) const;
    MyClick& record(Object& object);
    void onPointer(MyClick& click, const engine::PointerEvent& event);
    void dispatch(Object& target, ClickHandler MyClick::*kind, engine::Point position) const;

    double commonDownMeido_;
    std::vector<std::unique_ptr<MyClick>> myClickArr_;
};

}  // namespace velmora
