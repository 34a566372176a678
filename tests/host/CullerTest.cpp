#include "host/Culler.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace host {
namespace {

using engine::Pixels;

// Clear but for a solid ring, as a window in a frame is: it has clear, mixed and solid tiles.
Pixels ring(int side, double inner, double outer)
{
    Pixels pixels{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double distance = std::hypot(x - side / 2.0, y - side / 2.0) / (side / 2.0);
            std::fill_n(pixels.at(x, y), Pixels::kChannels, distance >= inner && distance < outer ? 255 : 0);
        }
    }
    return pixels;
}

struct Cut {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> counts;
    bool operator==(const Cut&) const = default;
};

Cut cut(Culler& culler, const engine::DrawList& list, glm::ivec2 pixels,
        const std::map<const engine::Image*, Coverage>& coverages)
{
    culler.cull(list, {0, 0, 640, 960}, pixels, [&](const Culler::Batch& batch) {
        const auto found = coverages.find(batch.picture.get());
        return found != coverages.end() ? &found->second : nullptr;
    });
    Cut result{{}, culler.indices(), culler.counts()};
    for (const auto& vertex : culler.vertices())
        result.vertices.insert(result.vertices.end(), {vertex.x, vertex.y, vertex.u, vertex.v});
    return result;
}

// What a culler keeps of the frames before must never change what it cuts: a culler that has seen them all cuts each
// frame as one that sees it first.
TEST(Culler, CutsEachFrameAsIfItWereTheFirst)
{
    const auto window = engine::makePicture(ring(256, 0.3, 0.8));
    const auto cover = engine::makePicture(ring(64, 0, 2));
    std::map<const engine::Image*, Coverage> coverages{{window.get(), Coverage{ring(256, 0.3, 0.8)}},
                                                       {cover.get(), Coverage{}}};
    Culler warm;
    int cutsThatLoseTiles = 0;
    for (int frame = 0; frame < 24; ++frame) {
        // The window's pixels change under it halfway, as a picture that is decoded again at another size.
        if (frame == 12)
            coverages[window.get()] = Coverage{ring(256, 0.5, 0.9)};
        engine::DrawList list;
        list.addQuad(window, {20, 100, 600, 600}, {});
        const engine::DrawState spinning{
            engine::Matrix::translation({320, 400}) * engine::Matrix::rotation(frame * 15.0), {}, 1, false};
        list.addQuad(window, {-150, -150, 300, 300}, spinning);
        // A solid cover that moves in front hides other tiles in every frame, and stops for a few.
        list.addQuad(cover, {40.0 + std::min(frame, 8) * 37, 300, 200, 200}, {});
        // Every fifth frame is a smaller target, as a layer is.
        const auto pixels = frame % 5 == 4 ? glm::ivec2{320, 480} : glm::ivec2{640, 960};
        Culler fresh;
        const auto expected = cut(fresh, list, pixels, coverages);
        EXPECT_EQ(cut(warm, list, pixels, coverages), expected) << "frame " << frame;
        cutsThatLoseTiles += expected.vertices.size() > 4 * list.vertices().size();
    }
    EXPECT_GT(cutsThatLoseTiles, 12);
}

// A cut is worth its triangles only where it saves many pixels: a window as large as the screen loses its clear middle,
// while a glow as small as a jewel's keeps its clear corners.
TEST(Culler, CutsOnlyWhereItSavesMoreThanItsTrianglesCost)
{
    const auto glow = engine::makePicture(ring(128, 0, 1));
    const auto window = engine::makePicture(ring(256, 0.3, 0.8));
    const std::map<const engine::Image*, Coverage> coverages{{glow.get(), Coverage{ring(128, 0, 1)}},
                                                             {window.get(), Coverage{ring(256, 0.3, 0.8)}}};
    engine::DrawList list;
    list.addQuad(window, {20, 100, 600, 600}, {});
    list.addQuad(glow, {270, 650, 100, 100}, {});
    Culler culler;
    const auto result = cut(culler, list, {640, 960}, coverages);
    ASSERT_EQ(result.counts.size(), 2);
    EXPECT_GT(result.counts[0], 6);
    EXPECT_EQ(result.counts[1], 6);
}

// Beyond the target nothing shows, however large: in the stage's margins below and beside a screen of its shape.
TEST(Culler, LeavesOutWhatLiesWhollyBeyondTheTarget)
{
    std::map<const engine::Image*, Coverage> coverages;
    engine::DrawList list;
    for (const auto& area : {engine::Rect{-100, 960.5, 840, 100}, engine::Rect{-100, -100, 99.5, 1160},
                             engine::Rect{-100, -100, 20, 20}, engine::Rect{-100, 900, 840, 100}}) {
        const auto window = engine::makePicture(ring(256, 0.3, 0.8));
        coverages.emplace(window.get(), Coverage{ring(256, 0.3, 0.8)});
        list.addQuad(window, area, {});
    }
    Culler culler;
    const auto result = cut(culler, list, {640, 960}, coverages);
    EXPECT_THAT(result.counts, testing::ElementsAre(0, 0, 0, testing::Gt(0)));
}

}  // namespace
}  // namespace host
