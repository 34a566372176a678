/*
 * Flies one clip across the layer and keeps the flight apart from its display. `toAppearUFO` picks
 * a side, a height and a velocity, `play_loop` moves the clip until it passes an edge, and
 * `view_loop` brings its visibility into line with `flying_`. A flight can therefore run unseen if
 * `view_loop` is not called. A tap ends the flight and reports it to the layer's parent.
 */
#include "game/galaxy/flat/FlatUfo.h"

#include "common/MyUtil.h"
#include "common/Utility.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/PlanetLayer.h"
#include "system/Services.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double kScale = 0.5;
constexpr std::array kStartXs{450.0, -450.0};
constexpr std::array kStartYs{-200.0, 0.0};
constexpr int kGoalReach = 200;
// This sets only the slope. At 3 a frame a crossing lasts somewhere over 300 frames, so the UFO
// covers roughly a third of the height to its goal before it is gone.
constexpr double kFramesToGoal = 900;
constexpr double kSpeed = 3;
constexpr double kEdge = 520;
constexpr int kWaveDegreesPerFrame = 10;
constexpr std::array kWaveSizes{-5.0, -4.0, -3.0, -2.0, 2.0};

double anyOf(const auto& choices)
{
    return choices.at(Utility::randomIndex(choices.size()));
}

}  // namespace

FlatUfo::FlatUfo(PlanetLayer& layer) : layer_(layer), clip_(engine::make<engine::Clip>("FlyingObject"))
{
    clip_->name = "myUFO";
    clip_->touchChildren = false;
    clip_->setScale(kScale);
    layer_.addChild(clip_);
    hide();
}

void FlatUfo::toAppearUFO()
{
    // Raises the flag and tests its old value in one step, so a call during a flight changes
    // nothing.
    if (std::exchange(flying_, true))
        return;
    layer_.addChildAt(clip_, 0);
    clip_->x = anyOf(kStartXs);
    clip_->y = anyOf(kStartYs);
    const bool leftwards = clip_->x > 0;
    const int goalY = MyUtil::xGetRandom(-kGoalReach, kGoalReach);
    velocity_ = {leftwards ? -kSpeed : kSpeed, (goalY - clip_->y) / kFramesToGoal};
    // It is drawn flying to the left, with its wake behind it.
    clip_->scaleX = leftwards ? kScale : -kScale;
}

void FlatUfo::play_loop()
{
    if (!flying_)
        return;
    waveDegrees_ = (waveDegrees_ + kWaveDegreesPerFrame) % 360;
    clip_->setPosition(clip_->position() + velocity_);
    // The sine is added to the height at each frame, so the wave is the running sum. With a size
    // of 2, one half wave of 18 frames shifts the clip by about 23; a negative size shifts it the
    // other way.
    clip_->y -= waveSize_ * std::sin(engine::radians(waveDegrees_));
    // A new size is drawn only at 0 and 180 degrees, where the sine is zero, so the motion has no
    // jump. As two half waves may differ in size, they need not cancel out.
    if (waveDegrees_ % 180 == 0)
        waveSize_ = anyOf(kWaveSizes);

    const double rightEdge = clip_->x + clip_->width() / 2;
    flying_ = velocity_.x < 0 ? rightEdge >= -kEdge : rightEdge <= kEdge;
}

void FlatUfo::view_loop()
{
    // The animation restarts only on the change from hidden to shown; restarting it at each call
    // would hold it at its beginning.
    if (!flying_)
        hide();
    else if (!std::exchange(clip_->visible, true))
        clip_->restartAll();
}

void FlatUfo::hide()
{
    clip_->visible = false;
    clip_->stopAll();
}

void FlatUfo::stop_ufo()
{
    hide();
    flying_ = false;
}

void FlatUfo::buttonEnabled(bool enabled)
{
    if (enabled)
        myClickManager().addEventListener(*clip_, [this] { tapUFO(); });
    else
        myClickManager().removeEventListener(*clip_);
}

void FlatUfo::tapUFO()
{
    playClick();
    // Only the flag drops here; the clip disappears at the next `view_loop`.
    flying_ = false;
    layer_.parentMC().touchUFO();
}

}  // namespace velmora
