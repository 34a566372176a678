/*
 * Keeps the links of a scene tree and carries points from an object's own space through camera
 * space to the screen. A parent holds its children by shared pointer and a child points back with
 * a plain one, so adding, removing and destroying must keep both sides in step.
 */
#include "engine/Object3D.h"

#include "engine/Runtime.h"

#include <glm/ext/matrix_transform.hpp>

#include <stdexcept>

namespace engine {

Vector3 Projection::inCamera(Vector3 local) const
{
    return toCamera * glm::dvec4{local, 1};
}

Point Projection::onScreen(Vector3 cameraPoint) const
{
    // With a zoom of 40 and a focus of 10, a point 800 deep is drawn at half size. The depth must
    // not be zero.
    return Point{cameraPoint.x, -cameraPoint.y} * scaleAt(cameraPoint.z);
}

Object3D::~Object3D()
{
    // A child that is also held elsewhere outlives its parent and must not keep pointing to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Object3D::setPosition(Vector3 position)
{
    x = position.x;
    y = position.y;
    z = position.z;
}

void Object3D::addChild(std::shared_ptr<Object3D> child)
{
    if (child->parent_)
        std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Object3D::removeFromParent()
{
    if (!parent_)
        return;
    // The parent's list may hold the last other reference, so this one keeps the object alive
    // through the erase.
    const auto self = shared_from_this();
    runtime().keepUntilFrameEnds(self);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

glm::dmat4 Object3D::matrix() const
{
    // Each call multiplies on the right, so a point is scaled first, then turned about x, y and z
    // in that order, and moved last.
    glm::dmat4 m = glm::translate(glm::dmat4{1}, position());
    if (rotationZ != 0)
        m = glm::rotate(m, radians(rotationZ), {0, 0, 1});
    if (rotationY != 0)
        m = glm::rotate(m, radians(rotationY), {0, 1, 0});
    if (rotationX != 0)
        m = glm::rotate(m, radians(rotationX), {1, 0, 0});
    return glm::scale(m, {scaleX, scaleY, 1});
}

bool Object3D::isInView(const Projection& projection)
{
    // Only the origin is tested, so an object's extent plays no part unless a subclass overrides
    // this.
    const Vector3 origin = projection.inCamera({});
    return origin.z >= projection.camera.nearPlane && origin.z <= projection.camera.farPlane &&
           projection.screen.contains(projection.onScreen(origin));
}

double Object3D::get(Property property) const
{
    switch (property) {
    case Property::X: return x;
    case Property::Y: return y;
    case Property::Z: return z;
    case Property::RotationX: return rotationX;
    case Property::RotationY: return rotationY;
    case Property::RotationZ: return rotationZ;
    // Reads the horizontal scale alone, though setting this property writes both.
    case Property::Scale:
    case Property::ScaleX: return scaleX;
    case Property::ScaleY: return scaleY;
    case Property::Alpha: return alpha;
    default: throw std::logic_error{"a 3D object has no such property"};
    }
}

void Object3D::set(Property property, double value)
{
    switch (property) {
    case Property::X: x = value; break;
    case Property::Y: y = value; break;
    case Property::Z: z = value; break;
    case Property::RotationX: rotationX = value; break;
    case Property::RotationY: rotationY = value; break;
    case Property::RotationZ: rotationZ = value; break;
    case Property::Scale: setScale(value); break;
    case Property::ScaleX: scaleX = value; break;
    case Property::ScaleY: scaleY = value; break;
    case Property::Alpha: alpha = value; break;
    default: throw std::logic_error{"a 3D object has no such property"};
    }
}

}  // namespace engine
