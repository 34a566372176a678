#pragma once

#include "engine/Geometry.h"

// The geometry of the galaxy worlds, apart from anything drawn: the circles on which planets run, and where a world
// must stand for a planet to be in the middle of the view.
namespace velmora {

// A circle round the origin, in the plane through the z axis and the direction `phy`.
struct Orbit {
    static Orbit through(engine::Vector3 position);

    engine::Vector3 pointAt(double radians) const;
    engine::Vector3 position() const;
    void advance(double speed);

    double radius = 0;
    double phy = 0;
    double myRad = 0;  // the phase, in hundredths of a radian
};

// For a point of a world that is turned by `rotation`, in degrees about each axis.
engine::Vector3 centringPosition(engine::Vector3 point, engine::Vector3 rotation);
// The same for a world whose points all have y 0 and which turns only about x.
engine::Vector3 flatCentringPosition(engine::Vector3 point, double rotationX);

}  // namespace velmora
