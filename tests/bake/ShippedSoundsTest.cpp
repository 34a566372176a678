/*
 * Measures the baked sounds of the game against limits for level, timing and silence. Each sound
 * is found through index.json, decoded by sox into raw samples and held in memory, and every
 * measurement is then taken over a span of milliseconds and given in decibels after the playback
 * gain. The table of sounds supplies the offset and gain for the general test; the music and the
 * silent dummy have tests of their own.
 */
#include "bake/Files.h"
#include "bake/Process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace bake {
namespace {

// Left and right samples are interleaved, so a millisecond at 44.1 kHz takes 88.2 floats.
constexpr double kSamplesPerMillisecond = 44.1 * 2;

// A baked sound as the player hears it, at its gain.
class Heard {
public:
    Heard(const std::string& name, double gain) : gain_{gain}
    {
        const std::filesystem::path assets = VELMORA_ASSETS_DIR;
        const auto entry = nlohmann::json::parse(readFile(assets / "index.json"))["sounds"].at(name);
        // The process id keeps test processes that run at the same time from overwriting each
        // other's file. The .f32 extension makes sox write bare 32-bit floats without a header, so
        // the file size gives the sample count.
        const std::filesystem::path raw = testing::TempDir() + "velmora-" + name + std::to_string(getpid()) + ".f32";
        runProcess({"sox", assets / entry["file"].get<std::string>(), raw});
        const std::string bytes = readFile(raw);
        std::filesystem::remove(raw);
        samples_.resize(bytes.size() / sizeof(float));
        std::memcpy(samples_.data(), bytes.data(), bytes.size());
        // Sox keeps the rate and channels of its input, so a mono file would measure half its
        // indexed length and fail here.
        EXPECT_NEAR(entry["milliseconds"].get<double>(), milliseconds(), 1) << "not 44.1 kHz stereo of that length";
    }

    double milliseconds() const { return static_cast<double>(samples_.size()) / kSamplesPerMillisecond; }

    // The result is relative to full scale. An empty or wholly silent span gives minus infinity,
    // which passes any upper limit; that is what happens to the onset check of sounds whose offset
    // is 0.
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
        // Each window is a root mean square over 8820 samples. A tail shorter than a window is
        // left out, and a sound shorter than 100 milliseconds yields minus infinity.
        constexpr double kWindow = 100;
        double most = 0;
        for (double from = 0; from + kWindow <= milliseconds(); from += kWindow) {
            double energy = 0;
            for (const float sample : between(from, from + kWindow))
                energy += sample * sample;
            most = std::max(most, energy);
        }
        return decibels(std::sqrt(most / (kWindow * kSamplesPerMillisecond)));
    }

private:
    // Only the end is clamped to the sound, so from must lie within it.
    std::span<const float> between(double from, double to) const
    {
        const auto at = [&](double time) {
            return samples_.begin() + static_cast<std::ptrdiff_t>(time * kSamplesPerMillisecond);
        };
        return {at(from), std::min(at(to), samples_.end())};
    }
    // Gain shifts the level: 2.5 adds about 8 dB, so ClickSound must peak below about -14 dB in
    // its file to stay under the limit of -6.
    double decibels(double amplitude) const { return 20 * std::log10(amplitude * gain_); }

    std::vector<float> samples_;
    double gain_;
};

struct Playback {
    const char* name;
    double offset;
    double gain;
};

constexpr Playback kSounds[] = {
    {"ClickSound", 0, 2.5},    {"ClickNGSound", 0, 1},        {"GetSound", 0, 0.3},
    {"ScanningSound", 0, 1},   {"TeleportSound", 100, 1},     {"UfoSound", 100, 1},
    {"E5Sound", 100, 1},       {"CollectSound", 100, 1},      {"CharTap1Sound", 100, 1},
    {"CharTap2Sound", 100, 1}, {"LivingSound", 100, 1.5},     {"MoveSound", 100, 0.7},
    {"FindSound", 100, 0.7},   {"UpgradeSound", 100, 0.7},    {"GetDiamondSound", 100, 0.7},
    {"Dig1Sound", 100, 0.7},   {"Dig2Sound", 100, 0.7},       {"DigTapSound", 100, 0.7},
    {"StarSound", 100, 0.7},   {"NextGalaxySound", 100, 0.7}, {"SearchFinSound", 100, 0.7},
    {"PopDiaSound", 100, 1},   {"EffectLvUpSound", 100, 0.7}, {"Stage1Sound", 10, 1},
    {"ZukanSound", 10, 1},
};

TEST(ShippedSounds, StartAtTheirOffsetsAreAudibleLeaveHeadroomAndEndInSilence)
{
    constexpr double kSilent = -55;
    for (const auto& [name, offset, gain] : kSounds) {
        SCOPED_TRACE(name);
        const Heard sound{name, gain};
        const double end = sound.milliseconds();
        EXPECT_LT(sound.peak(0, offset * 0.7), kSilent);  // Vorbis smears an onset a little
        EXPECT_GT(sound.peak(offset, offset + 30), -45);
        EXPECT_LT(sound.peak(0, end), -6);
        EXPECT_GT(sound.loudness(), -30);
        // A sound cut off in the middle of a wave ends in a click, so its last two milliseconds
        // must have faded out.
        EXPECT_LT(sound.peak(end - 2, end), kSilent);
    }
}

TEST(ShippedSounds, TheMusicFillsMoreThanAMinuteAndEndsInAShortRest)
{
    for (const char* name : {"Stage1Sound", "ZukanSound"}) {
        SCOPED_TRACE(name);
        const Heard music{name, 1};
        const double end = music.milliseconds();
        EXPECT_GT(end, 60'000);
        // Each full second must contain something audible. The last window begins more than five
        // seconds before the end, which leaves room for the music to fade before the quiet final
        // second.
        for (double from = 0; from < end - 5000; from += 1000)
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
}  // namespace bake
