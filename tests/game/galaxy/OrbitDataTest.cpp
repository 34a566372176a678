/*
 * Drives OrbitData by hand, one loop call at a time, and compares the points it yields with values
 * worked out beforehand. Two bare containers stand for the planet and the centre, and the vector
 * between them sets the tilt of the flat ellipse. The flat path, its recorded outline and the 3D
 * circle with its line are checked separately.
 */
#include "game/galaxy/flat/OrbitData.h"

#include "engine/Container.h"
#include "engine/Lines3D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::test {
namespace {

template <class Vector>
testing::AssertionResult isNear(Vector actual, Vector expected)
{
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // The negated comparison makes a NaN fail as well, which a plain "greater than" test would
        // let pass.
        if (!(std::abs(actual[axis] - expected[axis]) < 1e-6))
            return testing::AssertionFailure() << "axis " << axis << " is " << actual[axis];
    }
    return testing::AssertionSuccess();
}

class OrbitPath : public testing::Test {
protected:
    // The way from the centre to the planet is (40, 30): the tilt's cosine is 0.8 and its sine 0.6.
    OrbitPath()
    {
        centre.setPosition({10, 20});
        planet.setPosition({50, 50});
    }

    engine::Container holder;
    engine::Container& centre = holder.add<engine::Container>();
    engine::Container& planet = holder.add<engine::Container>();
};

TEST_F(OrbitPath, StepsRoundTheTiltedEllipseOfAMovingCentre)
{
    OrbitData orbit{planet, centre, 100, 50, 90};
    EXPECT_EQ(orbit.now(), engine::Point(0, 0));
    EXPECT_FALSE(orbit.isFront());

    // The tilted x feeds the y. Step one has 100 along the ellipse: x = 100 * 0.8 = 80, y = 80 *
    // 0.6 = 48. Step two has -50 across it: x = -50 * 0.6 = -30, y = -30 * 0.6 - 50 * 0.8 = -58.
    // The last two entries repeat the first two after a full turn.
    const std::vector<std::pair<engine::Point, bool>> steps{{{80, 48}, false}, {{-30, -58}, true}, {{-80, -48}, true},
                                                            {{30, 58}, false}, {{80, 48}, false},  {{-30, -58}, true}};
    for (const auto& [fromCentre, front] : steps) {
        centre.x += 7;
        orbit.my_loop();
        EXPECT_TRUE(isNear(orbit.now() - centre.position(), fromCentre));
        EXPECT_EQ(orbit.isFront(), front);
    }
    // The six shifts have taken centre.x to 52, yet the default stays where the centre stood at
    // construction.
    EXPECT_EQ(engine::Point(orbit.getDefaultX(), orbit.getDefaultY()), engine::Point(10, 20));
}

TEST_F(OrbitPath, TheOutlineIsClosedAndMeasured)
{
    // Puts both clips at one height, which removes the tilt, so the outline's points can be read
    // straight off the radii.
    planet.y = centre.y;
    OrbitData orbit{planet, centre, 100, 50, 1};
    const auto commands = orbit.getOrbitalCommandList();
    ASSERT_EQ(commands.size(), 361U);
    EXPECT_EQ(commands.front(), OrbitData::Command::MoveTo);
    EXPECT_EQ(std::ranges::count(commands, OrbitData::Command::LineTo), 360);
    EXPECT_TRUE(isNear(orbit.getOrbitalDataList().at(90), {0, -50}));
    EXPECT_TRUE(isNear(orbit.getOrbitalDataList().at(360), {100, 0}));

    orbit._remove();
    EXPECT_EQ(orbit.getMyPlanet(), nullptr);
    EXPECT_TRUE(orbit.getOrbitalDataList().empty());
    // The size outlives the cleared list. With both arguments in braces the vector type can't be
    // deduced and has to be named.
    EXPECT_TRUE(isNear<engine::Point>({orbit.orbitalWidth(), orbit.orbitalHeight()}, {200, 100}));
}

TEST_F(OrbitPath, AVerticalOrbitTakesItsRadiiFromTheClips)
{
    // The radii are the distances between the clips, 40 across and 30 down. Starting at 90 degrees
    // gives x = -30 * 0.6 = -18 and y = -18 * 0.6 - 30 * 0.8 = -34.8.
    auto orbit = createVerticalOrbit(planet, centre, 90, 90);
    orbit.my_loop();
    EXPECT_TRUE(isNear(orbit.now() - centre.position(), {-18, -34.8}));
    orbit.my_loop();
    EXPECT_TRUE(isNear(orbit.now() - centre.position(), {-32, -19.2}));
}

TEST_F(OrbitPath, ThePointIn3DStartsAtTheStartAngleAndTheLineAtZero)
{
    OrbitData orbit{planet, centre, 1, 1, -90, 90};
    orbit.line3d_loop();
    orbit.set3DProperty(100, {5, 99, 7}, 15, 25);
    const auto& line = *orbit.orbitalLine();
    ASSERT_EQ(line.lines.size(), 360U);
    EXPECT_TRUE(isNear(line.lines[89].to, {105, 0, 7}));
    EXPECT_TRUE(isNear(line.lines.back().to, line.lines.front().from));
    EXPECT_EQ(engine::Point(line.rotationX, line.rotationY), engine::Point(15, 25));

    // Quarter turns backwards from 90 degrees, with x = 5 + 100 * sin and z = 7 + 100 * cos. The
    // line begins at 0 degrees, so it runs one entry ahead of the point, and the line3d_loop()
    // made before set3DProperty() has not shifted it.
    const std::vector<engine::Vector3> round{{105, 0, 7}, {5, 0, 107}, {-95, 0, 7}, {5, 0, -93}};
    for (int step = 0; step < 8; ++step) {
        orbit.point3d_loop();
        orbit.line3d_loop();
        EXPECT_TRUE(isNear(orbit.point3d(), round[step % 4])) << step;
        EXPECT_TRUE(isNear(line.position(), round[(step + 1) % 4])) << step;
    }
}

}  // namespace
}  // namespace velmora::test
