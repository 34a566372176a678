#pragma once

#include "engine/Object3D.h"

namespace engine {

// A ball of one flat colour, centred on its origin. Unlit, it is a disc from every side, and is drawn as one.
class Sphere : public Object3D {
public:
    Sphere(double radius, Color color) : radius(radius), color(color) {}

    double radius;
    Color color;

protected:
    bool isInView(const Projection& projection) override;
    void paint(DrawList& list, const DrawState& state, const Projection& projection) const override;

private:
    Rect onScreen(const Projection& projection) const;
};

}  // namespace engine
