#pragma once

#include "engine/Geometry.h"

#include <string_view>
#include <vector>

namespace velmora {

// One body of a galaxy: its picture clip, and its size and orbit in the galaxy's 3D world.
struct BodyLayout {
    int planetNo;
    std::string_view symbol;
    double scale;
    double orbitalSpeed;       // hundredths of a radian a frame
    engine::Vector3 position;  // a point of its orbit, from the body that it circles
    int primaryNo = 0;         // for a moon, its planet
};

// All that sets one galaxy's world apart from the others.
struct WorldLayout {
    static const WorldLayout& of(int groupNo);

    int groupNo;
    std::string_view name;
    std::string_view backdropLabel;
    engine::Vector3 defaultPosition;
    engine::Vector3 defaultRotation;  // degrees about each axis
    bool flat = false;                // every body runs the same way round, in the plane of x and z
    int settleFrames = 1;             // from the end of a camera move to its report
    std::vector<BodyLayout> bodies;   // the special planet first, and a moon after its planet
};

}  // namespace velmora
