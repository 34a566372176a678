/*
 * Decodes baked sounds with sox and measures them in decibels at the gain they are played with.
 * Heard loads the samples and gives the peak or loudness, which the tests hold against limits. The
 * effects and music come from SoundMaster's tables, so a row added there is tested without a
 * change here.
 */
#include "bake/Files.h"
#include "bake/Process.h"
#include "system/sound/SoundMaster.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace velmora::test {
namespace {

using bake::readFile;

// The samples of both channels lie interleaved, so 100 ms are 8820 floats.
constexpr double kSamplesPerMillisecond = 44.1 * 2;

// A baked sound as the player hears it, at its gain.
class Heard {
public:
    Heard(const std::string& name, double gain) : gain_{gain}
    {
        const std::filesystem::path assets = VELMORA_ASSETS_DIR;
        const auto entry = nlohmann::json::parse(readFile(assets / "index.json"))["sounds"].at(name);
        // The extension tells sox to write bare 32-bit floats, and the process id keeps the files
        // of parallel test processes apart.
        const std::filesystem::path raw = testing::TempDir() + "velmora-" + name + std::to_string(getpid()) + ".f32";
        bake::runProcess({"sox", assets / entry["file"].get<std::string>(), raw});
        const std::string bytes = readFile(raw);
        std::filesystem::remove(raw);
        samples_.resize(bytes.size() / sizeof(float));
        std::memcpy(samples_.data(), bytes.data(), bytes.size());
        // A mono file of 2000 ms would come out as 1000 here.
        EXPECT_NEAR(entry["milliseconds"].get<double>(), milliseconds(), 1) << "not 44.1 kHz stereo of that length";
    }

    double milliseconds() const { return static_cast<double>(samples_.size()) / kSamplesPerMillisecond; }

    double peak(double from, double to) const
    {
        float most = 0;
        for (const float sample : between(from, to))
            most = std::max(most, std::abs(sample));
        return decibels(most);
    }

    // The level of the loudest tenth of a second.
    double loudness() const
    {
        constexpr double kWindow = 100;
        double most = 0;
        for (double from = 0; from + kWindow <= milliseconds(); from += kWindow) {
            double energy = 0;
            for (const float sample : between(from, from + kWindow))
                energy += sample * sample;
            most = std::max(most, energy);
        }
        // The root of the mean square in the loudest window. A remainder shorter than a window is
        // left out: 350 ms count as three windows.
        return decibels(std::sqrt(most / (kWindow * kSamplesPerMillisecond)));
    }

private:
    std::span<const float> between(double from, double to) const
    {
        const auto at = [&](double time) {
            return samples_.begin() + static_cast<std::ptrdiff_t>(time * kSamplesPerMillisecond);
        };
        return {at(from), std::min(at(to), samples_.end())};
    }
    // Full scale is 0 dB and silence is minus infinity. A gain of 2.5 adds about 8 dB, so such a
    // sound must be baked with a peak below about -14 to stay under -6.
    double decibels(double amplitude) const { return 20 * std::log10(amplitude * gain_); }

    std::vector<float> samples_;
    double gain_;
};

TEST(ShippedSounds, StartAtTheirOffsetsAreAudibleLeaveHeadroomAndEndInSilence)
{
    constexpr double kSilent = -55;
    // The parentheses matter: braces would make a vector of two iterators.
    std::vector table(SoundMaster::effects().begin(), SoundMaster::effects().end());
    std::ranges::copy(SoundMaster::music(), std::back_inserter(table));
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.symbol);
        const Heard sound{std::string{entry.symbol}, entry.volume};
        const double offset = entry.startTime;
        const double end = sound.milliseconds();
        // An offset of 0 gives an empty range, whose peak of minus infinity passes; an offset of
        // 100 checks the first 70 ms.
        EXPECT_LT(sound.peak(0, offset * 0.7), kSilent);  // Vorbis smears an onset a little
        EXPECT_GT(sound.peak(offset, offset + 30), -45);
        EXPECT_LT(sound.peak(0, end), -6);
        EXPECT_GT(sound.loudness(), -30);
        EXPECT_LT(sound.peak(end - 2, end), kSilent);
    }
}

TEST(ShippedSounds, TheMusicFillsMoreThanAMinuteAndEndsInAShortRest)
{
    for (const auto& entry : SoundMaster::music()) {
        SCOPED_TRACE(entry.symbol);
        const Heard music{std::string{entry.symbol}, entry.volume};
        const double end = music.milliseconds();
        EXPECT_GT(end, 60'000);
        // With a length of 61,000 the last window starts at 55,000, so the closing seconds may
        // grow quiet.
        for (int from = 0; from < end - 5000; from += 1000)
            EXPECT_GT(music.peak(from, from + 1000), -35) << "at " << from;
        EXPECT_LT(music.peak(end - 1000, end), -45);
    }
}

TEST(ShippedSounds, TheDummyIsSilent)
{
    const Heard dummy{"DummyBGM", 1};
    EXPECT_GE(dummy.milliseconds(), 1000);
    EXPECT_LT(dummy.peak(0, dummy.milliseconds()), -120);
}

}  // namespace
}  // namespace velmora::test
