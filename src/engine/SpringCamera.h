#pragma once

#include "engine/Object3D.h"

namespace engine {

// Pulls a camera after a moving target on a damped spring, and keeps it looking at the target. Time is counted in
// frames.
class SpringCamera {
public:
    struct Spring {
        double mass;
        double damping;
        double stiffness;
        Vector3 offset;  // from the target to where the camera comes to rest
    };

    SpringCamera(Camera& camera, const Spring& spring) : camera_(camera), spring_(spring) {}

    // One frame.
    void follow(const Object3D& target);

private:
    Camera& camera_;
    Spring spring_;
    Vector3 velocity_{};
};

}  // namespace engine
