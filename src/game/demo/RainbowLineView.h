#pragma once

#include "engine/Lines3D.h"
#include "engine/Plane.h"
#include "engine/Sphere.h"
#include "engine/SpringCamera.h"
#include "engine/Viewport.h"

namespace velmora {

// A 3D demonstration that runs by itself: a glowing ball follows a Lorenz attractor, with the camera swinging after it.
// It draws a slowly fading trail and sheds sparks.
class RainbowLineView : public engine::Viewport {
public:
    RainbowLineView();

    const engine::Sphere& ball() const { return ball_; }
    const engine::Lines3D& trail() const { return trail_; }

private:
    struct Particle {
        engine::Plane* plane;
        std::shared_ptr<engine::BitmapMaterial> material;
        engine::Vector3 velocity;
        int age = 0;
    };

    void step();
    void addParticle();
    void moveParticles();
    void fadeTrail();

    engine::Vector3 state_{1, 1, 1};
    engine::Sphere& ball_;
    engine::Lines3D& trail_;
    std::vector<Particle> particles_;
    engine::SpringCamera springCamera_;
    engine::Connection loop_;
};

}  // namespace velmora
