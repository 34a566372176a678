#pragma once

#include "engine/Clip.h"

namespace engine {
class BitmapMaterial;
class Plane;
class Viewport;
}  // namespace engine

namespace velmora {

// The view from a flying ship: star dust and shooting stars come out of the depth towards a fixed camera, and are put
// back far away once they have passed. The same few planes serve for the whole flight.
class DrivingStarEffect : public engine::Clip {
public:
    static constexpr int star_num = 40;
    static constexpr double base_speed = 5;

    DrivingStarEffect();

    // Makes the camera and its viewport.
    void _init();
    // Makes the stars, the first time.
    void _start();
    void play_loop();
    void _remove();

    int speed_bairitsu = 1;

private:
    struct Star {
        bool isShooting;
        engine::Plane& plane;
        engine::BitmapMaterial& material;
    };

    static void scatter(const Star& star);

    engine::Viewport* viewport_ = nullptr;
    std::vector<Star> stars_;
};

}  // namespace velmora
