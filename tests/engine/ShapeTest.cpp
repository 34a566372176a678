/*
 * Tests that triangles fill an outline with a notch and that noise is smooth across its own edges.
 */
#include "engine/Shape.h"
#include "engine/Noise.h"
#include "engine/Polygon.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Polygons, TrianglesCoverAConcaveOutlineExactly)
{
    // A 30 by 40 block less a notch of 10 by 30: 1200 - 300 = 900. The point (25, 0) lies on a
    // straight edge.
    const Outline comb{{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {25, 0}, {30, 0}, {30, 40}, {0, 40}};
    const auto indices = triangulate(comb);
    double area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        area += std::abs(signedArea(Outline{comb[indices[i]], comb[indices[i + 1]], comb[indices[i + 2]]}));
    EXPECT_EQ(area, 900);
}

TEST(Noise, VariesSmoothlyAndTilesWithoutASeam)
{
    const Pixels noise = perlinNoise(96, 64, {48, 64}, 1, 7);
    int lowest = 255;
    int highest = 0;
    for (int y = 0; y < noise.height; ++y) {
        for (int x = 0; x < noise.width; ++x) {
            const int value = *noise.at(x, y);
            // The remainder pairs the last column with the first, so the seam is held to the same
            // limit.
            ASSERT_NEAR(value, *noise.at((x + 1) % noise.width, y), 6);
            ASSERT_NEAR(value, *noise.at(x, (y + 1) % noise.height), 6);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_GT(highest - lowest, 40);
}

}  // namespace
}  // namespace engine
