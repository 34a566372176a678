#pragma once

#include <memory>

namespace engine {

// `Scale` sets both axes. `Visible` shows the object while the value is not 0. `Light` runs from −1 (black) to 1
// (white).
enum class Property {
    X,
    Y,
    Z,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    RotationX,
    RotationY,
    RotationZ,
    Alpha,
    Light,
    Visible
};

// Something that keyframes and tweens can move: a display object or a 3D object.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    // Both throw for a property that this kind of object does not have.
    virtual double get(Property property) const = 0;
    virtual void set(Property property, double value) = 0;

    // Expires with the object. Unlike `weak_from_this` it works in a constructor.
    std::weak_ptr<Animatable> watch();

private:
    std::shared_ptr<Animatable> self_;
};

}  // namespace engine
