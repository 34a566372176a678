/*
 * Plays two bundled sounds through the mixer and compares the samples it renders, so the checks
 * need no ear and no device. Each listen pulls the next stretch of samples, which serves as the
 * passing of time for the mixer. The last test runs a deviceless implementation beside it, and
 * that one follows a manual clock, so both are moved by the same amount at each step.
 */
#include "host/AssetFolder.h"
#include "host/Mixer.h"
#include "host/SilentAudio.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host {
namespace {

constexpr const char* kEffect = "EffectLvUpSound";
constexpr const char* kMusic = "Stage1Sound";

class SoundTest : public testing::Test {
protected:
    // The left channel of the next milliseconds.
    std::vector<int> listen(int milliseconds)
    {
        Samples output(kSampleRate * milliseconds / 1000);
        mixer.mix(output);
        std::vector<int> left;
        std::ranges::transform(output, std::back_inserter(left), &StereoSample::left);
        return left;
    }

    std::vector<int> listenTo(const char* sound, double start, double gain, int milliseconds)
    {
        // The voice must stay alive while the samples are pulled. It goes when this returns, so
        // one call's sound does not leak into the next.
        const auto voice = mixer.play(sound, start, gain, 1);
        return listen(milliseconds);
    }

    AssetFolder assets{VELMORA_ASSETS_DIR};
    Mixer mixer{assets};
};

TEST_F(SoundTest, GainsAreTrueUpToTheLargestAndVoicesAddUpWithoutWrapping)
{
    const auto plain = listenTo(kEffect, 0, 1, 500);
    // A peak over 1000 times 40 is over 40000, beyond 32767, so the crowd below is certain to
    // reach the limit.
    ASSERT_GT(std::ranges::max(plain), 1000);
    const auto expectScaled = [&](const std::vector<int>& heard, double gain) {
        // The sum is held to the 16-bit range, and the tolerance of 0.51 leaves room for rounding
        // to a whole sample.
        for (std::size_t index = 0; index < plain.size(); ++index)
            ASSERT_NEAR(heard[index], std::clamp(plain[index] * gain, -32768.0, 32767.0), 0.51) << gain;
    };
    for (const double gain : {0.0, 0.3, 2.5})
        expectScaled(listenTo(kEffect, 0, gain, 500), gain);

    std::vector<std::unique_ptr<engine::Voice>> crowd;
    for (int count = 0; count < 20; ++count) {
        crowd.push_back(mixer.play(kEffect, 0, 0, 1));
        // Set before anything is mixed, so it counts from the first sample. Twenty voices at 2
        // make 40.
        crowd.back()->setGain(2);
    }
    expectScaled(listen(500), 40);
    crowd.clear();
    expectScaled(listen(500), 0);
}

TEST_F(SoundTest, AStartOffsetSkipsExactlyThatMuch)
{
    for (const char* sound : {kEffect, kMusic}) {
        const auto whole = listenTo(sound, 0, 1, 600);
        const auto rest = listenTo(sound, 300, 1, 300);
        EXPECT_GT(std::ranges::max(rest), 0) << sound;
        // Compared from the back: the last 300 ms of the 600 must be what a start at 300 gives.
        EXPECT_TRUE(std::equal(rest.rbegin(), rest.rend(), whole.rbegin())) << sound;
    }
}

TEST_F(SoundTest, VoicesMoveRepeatAndEndAlikeWithAndWithoutADevice)
{
    velmora::test::ManualClock clock;
    SilentAudio silence{assets, clock};
    const auto pass = [&](int milliseconds) {
        clock.sinceLaunch += milliseconds;
        listen(milliseconds);
    };
    for (auto* audio : std::initializer_list<engine::Audio*>{&mixer, &silence}) {
        for (const char* sound : {kEffect, kMusic}) {
            // Two rounds of the last 400 ms make 800. After 500 the second round is 100 in,
            // counted from the start offset and not from zero; at 790 the voice still runs, at 810
            // it has ended.
            const double start = audio->length(sound) - 400;
            const auto voice = audio->play(sound, start, 1, 2);
            pass(500);
            EXPECT_NEAR(voice->position(), start + 100, 2);
            pass(290);
            EXPECT_FALSE(voice->ended());
            pass(20);
            EXPECT_TRUE(voice->ended());
        }
        const auto beyondTheEnd = audio->play(kMusic, 1e9, 1, INT_MAX);
        pass(10);
        EXPECT_TRUE(beyondTheEnd->ended());
        EXPECT_THROW(audio->play("NoSuchSound", 0, 1, 1), std::runtime_error);
    }
}

}  // namespace
}  // namespace host
