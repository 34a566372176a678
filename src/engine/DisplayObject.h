#pragma once

#include "engine/Animatable.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Signal.h"

#include <string>

namespace engine {

class Container;
class DrawList;
struct DrawState;

// Anything in the display tree: it has a place in its parent, a colour, and may be touched. Always made with `make`.
// The plain properties are plain fields; they are read when the frame is drawn.
class DisplayObject : public Animatable, public std::enable_shared_from_this<DisplayObject> {
public:
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    ColorTransform color;
    bool visible = true;
    bool additive = false;  // adds its light to what lies beneath
    bool touchable = true;  // when false, touches pass through it and all that it holds

    Signal<const PointerEvent&> onPointer;
    // Listens to one kind of pointer event.
    Connection on(Pointer kind, std::function<void(const PointerEvent&)> listener);

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // The size of the bounds in the parent's space, hidden children included. Setting one sets the scale.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    void setWidth(double width);
    void setHeight(double height);
    Rect localBounds() const { return boundsUnder({}); }
    Rect boundsInParent() const { return boundsUnder(matrix()); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }

    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point toStage(Point local = {0, 0}) const { return stageMatrix() * local; }
    Point fromStage(Point point) const { return stageMatrix().inverse() * point; }

    Container* parent() const { return parent_; }
    bool isInside(const DisplayObject& ancestor) const;
    bool isOnStage() const;
    void removeFromParent();
    // Makes it the topmost child of its parent, if it has one.
    void bringToFront();

    // From now on it shows and takes touches only inside `shape`, which lies anywhere in the same tree and is no longer
    // drawn itself. None lifts the mask.
    void setMask(DisplayObject* shape);
    DisplayObject* mask() const;
    bool isMask() const { return isMask_; }

    // Whether its drawn shape covers the stage point, be it touchable or not.
    bool coversStagePoint(Point point) const;
    // The topmost object here that takes a touch at a point of the parent's space.
    DisplayObject* hitTest(Point inParent);

    void draw(DrawList& list, const DrawState& parentState) const;
    // Draws it in its own space as if it were a root: its own place, colour and visibility play no part.
    void drawContent(DrawList& list, const DrawState& state) const;

    double get(Property property) const override;
    void set(Property property, double value) override;

protected:
    friend class Container;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    // Runs once the most derived constructor has finished.
    virtual void constructed() {}
    virtual void measure(const Matrix& matrix, Bounds& bounds) const = 0;
    virtual void paint(DrawList& list, const DrawState& state) const = 0;
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    virtual DisplayObject* pick(Point local) { return covers(local) ? this : nullptr; }

private:
    Rect boundsUnder(const Matrix& matrix) const;
    bool coversUnder(const Matrix& matrix, Point point) const;
    Matrix maskMatrix(const DisplayObject& mask) const;

    Container* parent_ = nullptr;
    std::weak_ptr<Animatable> mask_;
    bool isMask_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<DisplayObject&>(*object).constructed();
    return object;
}

// A leaf whose drawing is a box. `anchor` is the point of the box, in fractions, that lies at its x and y.
class Box : public DisplayObject {
public:
    static constexpr Point kCentre{0.5, 0.5};

    Point anchor{0, 0};

protected:
    virtual Point boxSize() const = 0;
    Rect box() const;
    void measure(const Matrix& matrix, Bounds& bounds) const override { matrix.addCorners(box(), bounds); }
};

}  // namespace engine
