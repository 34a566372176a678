/*
 * Turns the number of dig points into a picture. A stage from one to four picks the frame of the
 * crevice and the jewel that shows, while the gauge's mask follows the points directly.
 * showProgress() sets this lasting state and strike() plays the passing effects of one blow;
 * neither calls the other. The splash clips are made once in the constructor and then reused in a
 * ring.
 */
#include "game/mine/Crevice.h"

#include "common/MyUtil.h"
#include "data/Rules.h"
#include "game/hud/OneShotClip.h"

#include <algorithm>

namespace velmora {
namespace {

using engine::Clip;

// The shares of a full gauge from which the stages after the first show.
constexpr std::array kStageShares{0.33, 0.66, 0.9};
constexpr int kStages = kStageShares.size() + 1;

constexpr std::array kSplashVariants{1, 2, 3, 1, 2, 3};
constexpr std::size_t kSplashesWithHint = 3;
constexpr int kSplashScatterX = 30;
constexpr int kSplashScatterY = 10;

int stageOf(int digPoints)
{
    const auto isReached = [&](double share) { return digPoints >= share * DIGG_LIMIT_POINT; };
    // Counts the shares already reached. If the limit were 100, 70 points would reach 0.33 and
    // 0.66 but not 0.9, giving stage 3.
    return 1 + static_cast<int>(std::ranges::count_if(kStageShares, isReached));
}

void fire(OneShotClip& effect, engine::Point position)
{
    effect.setPosition(position);
    effect.fire();
}

}  // namespace

Crevice::Crevice(Clip& scene)
    : rock_(scene.child<Clip>("rock")), crevasMC_(rock_.child<Clip>("crevasMC")), tapMC_(scene.child<Clip>("tapMC")),
      gaugeMC_(scene.child<Clip>("gaugeMC")), spark_(scene.child<OneShotClip>("spark")),
      burst_(scene.child<OneShotClip>("burst")), masker_(gaugeMC_.child("_masker")), gaugeWidth_(masker_.width())
{
    auto& splashContainer = scene.child<Clip>("splashContainer");
    for (const int variant : kSplashVariants) {
        splMCs_.push_back(&splashContainer.add<OneShotClip>("SplashMC_" + std::to_string(variant)));
        splMCs_.back()->rest();
    }
    spark_.rest();
    burst_.rest();
}

void Crevice::showProgress(int digPoints)
{
    const int shown = stageOf(digPoints);
    crevasMC_.gotoAndStop(shown);
    for (int stage = 1; stage <= kStages; ++stage) {
        // Visits every stage, so a fall in the points also hides the jewel of a later stage.
        if (auto* jewel = buryJewel(stage))
            jewel->visible = stage == shown;
    }
    masker_.setWidth(gaugeWidth_ * digPoints / DIGG_LIMIT_POINT);
}

void Crevice::strike(engine::Point finger, int digPoints)
{
    // Tested before this blow's own splash, and only even points splash. If points rise by one
    // from zero, the third splash comes at 6 and the hint goes at 7.
    if (splItr_ >= kSplashesWithHint) {
        tapMC_.visible = false;
        tapMC_.stop();
    }
    if (digPoints % 2 == 0)
        splash();
    if (auto* jewel = buryJewel(stageOf(digPoints)))
        jewel->play();
    fire(spark_, finger);
    gaugeMC_.gotoAndPlay("hitFrame");
    rock_.gotoAndPlay("hitFrame");
}

void Crevice::burst()
{
    fire(burst_, rock_.position());
}

// None at the first stage.
Clip* Crevice::buryJewel(int stage) const
{
    return stage > 1 ? &crevasMC_.child<Clip>("diamond_" + std::to_string(stage - 1)) : nullptr;
}

void Crevice::splash()
{
    auto place = rock_.position();
    place.x += MyUtil::xGetRandom(-kSplashScatterX, kSplashScatterX);
    place.y += MyUtil::xGetRandom(-kSplashScatterY, kSplashScatterY);
    fire(*splMCs_[splItr_], place);
    splItr_ = (splItr_ + 1) % splMCs_.size();
}

}  // namespace velmora
