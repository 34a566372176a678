#pragma once

#include "engine/DisplayObject.h"

#include <optional>
#include <string_view>

namespace engine {

// A display object that owns others and draws them from the first to the last. A child that is taken off stays alive
// until the end of the frame, so it may be removed from inside its own callback.
class Container : public DisplayObject {
public:
    ~Container() override;

    // When false, a touch on any child counts as a touch on the container.
    bool touchChildren = true;
    // When set, the container takes touches everywhere in this area of its own space and nowhere else.
    std::optional<Rect> hitArea;

    // Both move a child that already has a parent, this one included.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Makes a child on top of the others. The reference holds while the child stays here.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        const auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }
    // Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index) { addChildAt(child.shared_from_this(), index); }

    // The object at a path of instance names such as "_dialog.ok_btn"; groups without a name are looked through.
    DisplayObject* find(std::string_view path) const;
    // The same, but it must exist and be a T.
    template <class T = DisplayObject>
    T& child(std::string_view path) const
    {
        if (auto* found = dynamic_cast<T*>(find(path)))
            return *found;
        failOnMissing(path);
    }

protected:
    void measure(const Matrix& matrix, Bounds& bounds) const override;
    void paint(DrawList& list, const DrawState& state) const override;
    bool covers(Point local) const override;
    DisplayObject* pick(Point local) override;
    // What error messages call it.
    virtual std::string description() const { return name; }

private:
    DisplayObject* findNamed(std::string_view childName) const;
    [[noreturn]] void failOnMissing(std::string_view path) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace engine
