/*
 * Places, measures, hit-tests and draws one object of the display tree. Touch points arrive in the
 * parent's space and are brought into local space by the inverse matrix, while drawing combines
 * matrices, colours and alpha on the way down. A mask limits both drawing and touches, but is
 * itself neither drawn nor touched.
 */
#include "engine/DisplayObject.h"

#include "engine/Container.h"
#include "engine/DrawList.h"
#include "engine/Runtime.h"

#include <stdexcept>

namespace engine {

Connection DisplayObject::on(Pointer kind, std::function<void(const PointerEvent&)> listener)
{
    return onPointer.connect([kind, listener = std::move(listener)](const PointerEvent& event) {
        // The signal carries pointer events of different kinds, so the wrapper filters them before
        // the listener runs.
        if (event.kind == kind)
            listener(event);
    });
}

void DisplayObject::setPosition(Point position)
{
    x = position.x;
    y = position.y;
}

void DisplayObject::setWidth(double width)
{
    // A natural width of 50 and a wanted width of 100 give scale 2. An empty object keeps its
    // scale, as there is nothing to divide by.
    if (const double natural = localBounds().width; natural > 0)
        scaleX = width / natural;
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        scaleY = height / natural;
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const
{
    Bounds bounds;
    measure(matrix, bounds);
    return bounds.rect();
}

Matrix DisplayObject::matrix() const
{
    const Matrix turn = rotation == 0 ? Matrix{} : Matrix::rotation(rotation);
    // Scales first, then turns, then moves: `scaleX` multiplies the x axis (a, b) and `scaleY` the
    // y axis (c, d).
    return {turn.a * scaleX, turn.b * scaleX, turn.c * scaleY, turn.d * scaleY, x, y};
}

Matrix DisplayObject::stageMatrix() const
{
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const
{
    // An object does not count as inside itself.
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

bool DisplayObject::isOnStage() const
{
    return isInside(runtime().stage());
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::bringToFront()
{
    // This index is one too high once the child has left the list; `addChildAt` clamps it to the
    // end.
    if (parent_)
        parent_->setChildIndex(*this, parent_->numChildren());
}

void DisplayObject::setMask(DisplayObject* shape)
{
    // The old mask is released before the new one is marked, so setting the same shape again
    // leaves it a mask.
    if (auto* old = mask())
        old->isMask_ = false;
    mask_.reset();
    if (shape) {
        shape->isMask_ = true;
        // Held weakly: when the shape is destroyed, the object goes on unmasked.
        mask_ = shape->watch();
    }
}

DisplayObject* DisplayObject::mask() const
{
    // `setMask` stores a `DisplayObject` here, which makes the downcast valid.
    return static_cast<DisplayObject*>(mask_.lock().get());
}

// From the mask's space to this object's.
Matrix DisplayObject::maskMatrix(const DisplayObject& mask) const
{
    // A mask that is a direct child needs only its own matrix; any other is brought over through
    // stage space.
    return mask.parent_ == this ? mask.matrix() : stageMatrix().inverse() * mask.stageMatrix();
}

bool DisplayObject::coversUnder(const Matrix& matrix, Point point) const
{
    // A matrix with determinant 0 flattens the object and has no inverse, so it covers no point.
    return matrix.determinant() != 0 && covers(matrix.inverse() * point);
}

bool DisplayObject::coversStagePoint(Point point) const
{
    return coversUnder(stageMatrix(), point);
}

DisplayObject* DisplayObject::hitTest(Point inParent)
{
    // Zero scales must return here, before the matrix is inverted. Alpha is not asked, so a fully
    // transparent object still takes touches.
    if (!visible || !touchable || isMask_ || scaleX == 0 || scaleY == 0)
        return nullptr;
    const Point local = matrix().inverse() * inParent;
    if (const auto* shape = mask(); shape && !shape->coversUnder(maskMatrix(*shape), local))
        return nullptr;
    return pick(local);
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const
{
    if (!visible || isMask_ || alpha <= 0 || scaleX == 0 || scaleY == 0)
        return;
    // The object's own colour applies first and its ancestors' after it. Alphas multiply, so 0.5
    // inside 0.5 draws at 0.25; additive drawing passes on to everything below.
    drawContent(list, {parentState.matrix * matrix(), parentState.color * color,
                       parentState.alpha * static_cast<float>(alpha), parentState.additive || additive});
}

void DisplayObject::drawContent(DrawList& list, const DrawState& state) const
{
    const auto* shape = mask();
    if (!shape) {
        paint(list, state);
        return;
    }
    // The mask is painted with a neutral colour, and through `paint` directly, because `draw`
    // returns at once for a mask.
    const DrawState maskState{.matrix = state.matrix * maskMatrix(*shape), .color = {}};
    list.addMasked([&] { shape->paint(list, maskState); }, [&] { paint(list, state); });
}

double DisplayObject::get(Property property) const
{
    switch (property) {
    case Property::X: return x;
    case Property::Y: return y;
    // The two axes may differ; `Scale` then reads back the x axis alone.
    case Property::Scale:
    case Property::ScaleX: return scaleX;
    case Property::ScaleY: return scaleY;
    case Property::Rotation: return rotation;
    case Property::Alpha: return alpha;
    // Undoes `lightness`: 0.25 is read from the offset, while −0.25 left no offset and a
    // multiplier of 0.75, and 0.75 − 1 gives it back.
    case Property::Light: return color.offset.r > 0 ? color.offset.r : color.multiplier.r - 1;
    case Property::Visible: return visible ? 1 : 0;
    default: throw std::logic_error{"a display object has no 3D properties"};
    }
}

void DisplayObject::set(Property property, double value)
{
    switch (property) {
    case Property::X: x = value; break;
    case Property::Y: y = value; break;
    case Property::Scale: setScale(value); break;
    case Property::ScaleX: scaleX = value; break;
    case Property::ScaleY: scaleY = value; break;
    case Property::Rotation: rotation = value; break;
    case Property::Alpha: alpha = value; break;
    case Property::Light: color = ColorTransform::lightness(value); break;
    case Property::Visible: visible = value != 0; break;
    default: throw std::logic_error{"a display object has no 3D properties"};
    }
}

Rect Box::box() const
{
    const Point size = boxSize();
    // The anchor is a fraction of the size that lands on the origin: 0.5, 0.5 on 100 × 40 starts
    // the box at −50, −20.
    return {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
}

}  // namespace engine
