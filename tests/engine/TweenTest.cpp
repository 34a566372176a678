/*
 * Runs tweens on a clip of the bare stage, partly by letting frames pass and partly by placing the
 * playhead directly. The fixture shares one clip, one tween and a completion counter, which shows
 * a missing callback as well as a repeated one.
 */
#include "engine/Tween.h"
#include "support/BareRuntime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Tweens : testing::Test, velmora::test::BareRuntime {
    Clip& box = show("");
    Tween tween;
    int completions = 0;
};

TEST_F(Tweens, RunByTheClockAndCompleteOnce)
{
    box.x = 20;
    // Half a second is 12 frames, so frame 6 is the midpoint: x is 20 + 100 / 2 = 70, and the
    // curve's middle value of 100 adds 2 * 0.5 * 0.5 * 100 = 50. Visible must hold until the last
    // frame.
    tween.start(Motion{box, 0.5}.to(Property::X, 120).curve(Property::Y, 0, 100, 0).between(Property::Visible, 1, 0),
                [&] { ++completions; });
    frames(6);
    EXPECT_NEAR(box.x, 70, 1e-9);
    EXPECT_NEAR(box.y, 50, 1e-9);
    frames(5);
    EXPECT_TRUE(tween.isPlaying() && box.visible);
    frames(1);
    EXPECT_FALSE(tween.isPlaying() || box.visible);
    frames(5);
    EXPECT_EQ(box.x, 120);
    EXPECT_EQ(completions, 1);

    // Playing again rewinds to the x of 20 found at the first start. Neither the replay nor the
    // jump may report completion a second time.
    tween.play();
    EXPECT_EQ(box.x, 20);
    tween.jumpToEnd();
    frames(20);
    EXPECT_EQ(box.x, 120);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, GroupsAndDelaysPlaceTheirPartsInTime)
{
    tween.set(Motion::parallel({
        Motion::serial(
            {Motion{box, 1}.between(Property::X, 0, 10), Motion::wait(1), Motion{box, 1}.between(Property::X, 50, 60)}),
        Motion{box, 1}.between(Property::Y, 5, 15).delayed(1),
    }));
    EXPECT_EQ(tween.duration(), 3);
    // At 1.5 x holds its 10 through the wait while y is halfway from 5 to 15. At 0 y is already 5,
    // although its delay has yet to pass.
    for (const auto& [time, expected] :
         {std::pair{0.5, Point{5, 5}}, {1.5, {10, 10}}, {2.5, {55, 15}}, {0.0, {0, 5}}}) {
        tween.gotoAndStop(time);
        EXPECT_EQ(box.position(), expected) << time;
    }
}

TEST_F(Tweens, OutliveTheirTargetAndMayDieInTheirCompletion)
{
    auto owned = std::make_unique<Tween>();
    // The callback destroys the tween that is calling it and then still uses its own captures, so
    // the callable has to outlive the tween.
    owned->start(Motion{box, 0.2}.to(Property::X, 9), [&] {
        owned.reset();
        ++completions;
    });
    box.removeFromParent();
    frames(10);
    EXPECT_EQ(completions, 1);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    for (const auto* name : {"linear", "in", "out", "inOut", "inBack", "outBack", "outElastic", "outBounce"}) {
        const Ease curve = easeNamed(name).value();
        // A linear curve moves 0.001 a step; the limit of 0.02 leaves room for steep curves but
        // not for a break between two pieces.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(ease(curve, step / 1000.0), ease(curve, (step + 1) / 1000.0), 0.02) << name << ' ' << step;
    }
}

}  // namespace
}  // namespace engine
