#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace velmora {

// The star dust that drifts to the right behind the screens and wraps around. Its symbol holds markers, each of which
// becomes a speck with one of the shared star-dust pictures.
class Stardust : public engine::Clip {
public:
    // The pace behind the main and the planet screen.
    static constexpr double kCalmSpeed = 0.2;

    Stardust();

    // Stage units a frame.
    void setSpeed(double speed = 1) { RollSpeed_ = speed; }
    void play_loop();
    void _remove();

private:
    std::vector<engine::Bitmap*> specks_;
    double RollSpeed_ = 1;
    double stars_width_ = 0;
};

}  // namespace velmora
