/*
 * Runs random play sessions as parameterised tests: a short suite of eight, and a long one,
 * disabled by default, that splits its frames into shares. Both go through playSession, which
 * derives device, screen, save and seed from the session number and reports an exception during
 * play as a test failure.
 */
#include "play/abuse/RandomPlayer.h"
#include "play/abuse/Stages.h"
#include "play/support/Game.h"
#include "play/support/Publisher.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora::test {
namespace {

constexpr int kDevices = 4;
constexpr int kStages = 4;

// A session's number settles everything about it. Any 16 in a row pair every device with every stage.
void playSession(int number, int stretches, int framesPerStretch, Tally& tally)
{
    constexpr std::array<std::array<int, 2>, 3> kScreens{{{640, 960}, {1080, 2400}, {1536, 2048}}};
    const auto [width, height] = kScreens[number % kScreens.size()];
    drive::Options options{.device = static_cast<drive::DeviceKind>(number % kDevices),
                           .width = width,
                           .height = height,
                           .seed = static_cast<std::uint64_t>(number)};
    // Declared before the game so that it is destroyed after it.
    std::optional<Publisher> publisher;
    if (number % 5 == 1)
        options = publisher.emplace().options(options);

    // Adding the quotient shifts the stage after every four sessions: 1 and 5 share device 1 but
    // start from stages 1 and 2.
    Game game{saveAt(static_cast<Stage>((number + number / kDevices) % kStages)), options};
    RandomPlayer player{game, ~options.seed, tally};
    try {
        for (int stretch = 0; stretch < stretches; ++stretch) {
            player.play(framesPerStretch);
            player.findPlanet();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "Session " << number << ": " << error.what() << '\n' << player.story();
    }
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, LosesNothingAndLeavesAWayIntoAPlanet)
{
    Tally tally;
    playSession(GetParam(), 2, 1000, tally);
}

INSTANTIATE_TEST_SUITE_P(Abuse, RandomPlay, testing::Range(0, 8));

// A million frames in shares that can run side by side. `--gtest_random_seed` chooses other sessions.
constexpr int kShares = 6;
using LongRandomPlay = testing::TestWithParam<int>;

TEST_P(LongRandomPlay, DISABLED_AShareOfAMillionFramesReachesEveryScreenAndDialog)
{
    constexpr int kSessionsApart = 1000;
    Tally tally;
    // With seed 2, share 3 starts at session 15000. A session that does not fail plays at least
    // 12,000 frames, so 14 of them fill a share, far fewer than the 1000 numbers set aside for it.
    int session = (GTEST_FLAG_GET(random_seed) * kShares + GetParam()) * kSessionsApart;
    while (tally.frames * kShares < 1'000'000)
        playSession(session++, 6, 2000, tally);

    std::cout << tally << '\n';
    for (const auto& [place, visits] : tally.visits)
        EXPECT_GT(visits, 0) << place;
}

INSTANTIATE_TEST_SUITE_P(Abuse, LongRandomPlay, testing::Range(0, kShares));

}  // namespace
}  // namespace velmora::test
