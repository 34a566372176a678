/*
 * Steps the attractor scene frame by frame and checks the trail, the particles and the camera. The
 * driver starts without the game and the fixture adds the scene to the empty stage, so frame
 * counts start at zero. Trail segments and particles lose a fixed share of opacity each frame, and
 * their lifetimes follow from that.
 */
#include "game/demo/TestScene.h"

#include "drive/Driver.h"
#include "game/demo/RainbowLineView.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using engine::Vector3;

struct Attractor : testing::Test {
    Attractor()
    {
        driver.launchEmpty();
        driver.runtime().stage().add<TestScene>();
    }
    RainbowLineView& view() { return driver.object<RainbowLineView>("TestScene.RainbowLineView"); }
    // Built anew on each call, because particles come and go between frames. The cast leaves out
    // children that are not planes.
    std::vector<engine::Plane*> particles()
    {
        std::vector<engine::Plane*> planes;
        for (const auto& object : view().scene().children()) {
            if (auto* plane = dynamic_cast<engine::Plane*>(object.get()))
                planes.push_back(plane);
        }
        return planes;
    }

    drive::Driver driver;
};

TEST_F(Attractor, TheFirstFrameDrawsOneSegmentAndShedsThreeMovingParticles)
{
    driver.frames(1);

    const Vector3 ball = view().ball().position();
    EXPECT_LT(glm::distance(ball, Vector3{20, 24.6, 59.0 / 3}), 1e-9);
    ASSERT_EQ(view().trail().lines.size(), 1U);
    const auto& line = view().trail().lines.front();
    EXPECT_EQ(line.from, (Vector3{1, 1, 1}));
    EXPECT_EQ(line.to, ball);
    // A loss of 0.001 a frame gives a segment 1000 frames; a particle's 0.05 gives it 20.
    EXPECT_FLOAT_EQ(line.color.a, 0.999F);

    ASSERT_EQ(particles().size(), 3U);
    for (const auto* particle : particles()) {
        const Vector3 step = glm::abs(particle->position() - ball);
        EXPECT_GT(glm::length(step), 0);
        EXPECT_LE(std::max({step.x, step.y, step.z}), 3);
        EXPECT_FLOAT_EQ(dynamic_cast<engine::BitmapMaterial&>(*particle->material).color.a, 0.95F);
    }
}

TEST_F(Attractor, ParticlesGoInTheirTwentiethFrameAndSegmentsInTheirThousandth)
{
    driver.frames(20);
    // Three particles join each frame and the first three go in frame 20, which leaves 19 * 3 =
    // 57.
    EXPECT_EQ(particles().size(), 57U);
    // Frame 999 is the last in which the first segment, the one from (1, 1, 1), still exists. One
    // more frame removes it and leaves 999.
    driver.frames(979);
    EXPECT_EQ(view().trail().lines.front().from, (Vector3{1, 1, 1}));
    driver.frames(1);
    EXPECT_NE(view().trail().lines.front().from, (Vector3{1, 1, 1}));
    EXPECT_EQ(view().trail().lines.size(), 999U);
    EXPECT_EQ(particles().size(), 57U);
}

TEST_F(Attractor, TheCameraKeepsTheGlowingBallInTheMiddle)
{
    driver.frames(300);
    const auto screen = driver.screen();
    // The ball moves on for 300 frames, so a bright centre pixel shows that the camera has
    // followed it.
    EXPECT_GT(screen.at(320, 480)[0], 200);
}

}  // namespace
}  // namespace velmora
