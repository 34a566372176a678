#pragma once

#include "engine/Clip.h"

namespace velmora {

// The two miners, who swing their picks in turn while the player digs. Each finishes his swing when the taps stop.
class Miners {
public:
    explicit Miners(engine::Clip& scene);

    void dig() { digging_animation_cnt_ = 0; }
    void play_loop();

private:
    static constexpr int kFramesAfterTap = 24;

    engine::Clip& digger1_;
    engine::Clip& digger2_;
    int digging_animation_cnt_ = kFramesAfterTap;
};

}  // namespace velmora
