/*
 * Alternates between a quiet count and an exchange of lines. play_loop() counts frames, then hides
 * the old bubbles and raises the standby flag; startTalky() uses that flag up, so calls made
 * before it is raised do nothing.
 */
#include "game/mine/MinerTalk.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Clip;
using engine::Motion;
using engine::Property;

constexpr int COOL_TIME = 120;
constexpr int kQuietFramesAtStart = 24;
constexpr double kGrowSeconds = 0.3;
constexpr double kReplyDelaySeconds = 1.5;
constexpr double kGrowsFrom = 0.1;  // scale and alpha

}  // namespace

// The goal is read here, before a motion has moved the bubble from its place in the scene.
MinerTalk::Speaker::Speaker(Clip& miner, Clip& bubble)
    : bubble_(bubble), pose_(miner.child<Clip>("pose")), head_{miner.x, miner.y - miner.height()},
      goal_(bubble.position())
{
    hush();
}

Motion MinerTalk::Speaker::say(const std::string& line)
{
    bubble_.child<engine::TextField>("in_txt").setText(line);
    return Motion{bubble_, kGrowSeconds}
        .between(Property::Visible, 1, 1)
        .between(Property::X, head_.x, goal_.x)
        .between(Property::Y, head_.y, goal_.y)
        .between(Property::Scale, kGrowsFrom, 1)
        .between(Property::Alpha, kGrowsFrom, 1);
}

MinerTalk::MinerTalk(Clip& scene)
    : left_(scene.child<Clip>("digger1"), scene.child<Clip>("leftBox")),
      right_(scene.child<Clip>("digger2"), scene.child<Clip>("rightBox")),
      talky_cool_cnt_(COOL_TIME - kQuietFramesAtStart)
{
}

void MinerTalk::startTalky()
{
    if (!std::exchange(talkyStandbyFlg_, false))
        return;
    const auto& talks = pro().getSaikutsuTalkMasta();
    const int row = MyUtil::xGetRandom(1, talks.masta_limit);

    std::vector<Motion> bubbles;
    if (const auto line = talks.getRightTalk(row); MyUtil::hasWords(line))
        bubbles.push_back(right_.say(line));
    // The left line waits 1.5 seconds after the right one, or starts at once if the right miner
    // has nothing to say.
    if (const auto line = talks.getLeftTalk(row); MyUtil::hasWords(line))
        bubbles.push_back(left_.say(line).delayed(bubbles.empty() ? 0 : kReplyDelaySeconds));
    talkyTween_.start(Motion::serial(std::move(bubbles)));
    talky_cool_cnt_ = 0;
}

void MinerTalk::play_loop()
{
    // The count stands still while the bubbles grow or standby lasts, so a shown exchange keeps
    // its full time.
    if (!talkyStandbyFlg_ && !talkyTween_.isPlaying() && ++talky_cool_cnt_ > COOL_TIME) {
        talkyStandbyFlg_ = true;
        left_.hush();
        right_.hush();
    }
    left_.updatePose();
    right_.updatePose();
}

}  // namespace velmora
