/*
 * Moves a camera one step along a damped spring per call.
 */
#include "engine/SpringCamera.h"

namespace engine {

void SpringCamera::follow(const Object3D& target)
{
    const Vector3 stretch = camera_.position - (target.position() + spring_.offset);
    velocity_ -= (stretch * spring_.stiffness + velocity_ * spring_.damping) / spring_.mass;
    // Uses the velocity just updated, which carries over to the next call.
    camera_.position += velocity_;
    camera_.lookAt = target.position();
}

}  // namespace engine
