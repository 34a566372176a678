#include "game/mine/Miners.h"

#include <algorithm>

namespace velmora {
namespace {

// The right miner starts once the left one is past this frame of his swing.
constexpr int kSwingOffset = 12;

}  // namespace

Miners::Miners(engine::Clip& scene)
    : digger1_(scene.child<engine::Clip>("digger1")), digger2_(scene.child<engine::Clip>("digger2"))
{
    digger1_.stop();
    digger2_.stop();
}

void Miners::play_loop()
{
    digging_animation_cnt_ = std::min(digging_animation_cnt_ + 1, kFramesAfterTap);
    if (digging_animation_cnt_ == kFramesAfterTap)
        return;
    if (!digger1_.isPlaying())
        digger1_.gotoAndPlay(1);
    if (digger1_.currentFrame() > kSwingOffset && !digger2_.isPlaying())
        digger2_.gotoAndPlay(1);
}

}  // namespace velmora
