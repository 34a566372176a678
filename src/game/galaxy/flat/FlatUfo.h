#pragma once

#include "engine/Clip.h"

namespace velmora {

class PlanetLayer;

// The UFO of the flat view. It crosses behind the planets from either side, on a wave of changing height, and brings a
// present when it is tapped. Flying and being shown are apart: a layer that wants to see it calls `view_loop`.
class FlatUfo {
public:
    explicit FlatUfo(PlanetLayer& layer);

    // Starts a flight, unless one is under way.
    void toAppearUFO();
    bool isFlying() const { return flying_; }
    void play_loop();
    // Shows it exactly while it flies.
    void view_loop();
    void hide();
    void stop_ufo();
    // Whether it takes taps.
    void buttonEnabled(bool enabled);
    const engine::Clip& myUFO() const { return *clip_; }

private:
    void tapUFO();

    PlanetLayer& layer_;
    std::shared_ptr<engine::Clip> clip_;
    bool flying_ = false;
    engine::Point velocity_{};  // a frame, without the wave
    int waveDegrees_ = 0;
    double waveSize_ = 2;
};

}  // namespace velmora
