/*
 * Adds up the playing voices into 16-bit stereo samples. A voice enters the mixer's list when it
 * is made and leaves it when it is destroyed; in between, each mix lets it read its stream and add
 * to a sum in floating point, which is clipped once at the end. The mixer's mutex is held for a
 * whole mix, so code that runs inside one must not lock it again.
 */
#include "host/Mixer.h"

#include "host/AssetFolder.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double kSamplesPerMillisecond = kSampleRate / 1000.0;

float limitedGain(double gain)
{
    return static_cast<float>(std::clamp(gain, 0.0, engine::Audio::kMaxGain));
}

std::int16_t clipped(float value)
{
    // Limits instead of wrapping: a sum of 40000 becomes 32767, not -25536.
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(value), INT16_MIN, INT16_MAX));
}

}  // namespace

class Mixer::MixedVoice : public engine::Voice {
public:
    MixedVoice(Mixer& mixer, std::unique_ptr<SoundStream> stream, std::size_t start, double gain, int plays)
        : mixer_(mixer), stream_(std::move(stream)), start_(start), next_(start), gain_(limitedGain(gain)),
          playsLeft_(std::max(plays, 1))
    {
        // Once the voice is in the list, a mix on the other thread may read the stream, so the
        // seek comes first.
        stream_->seek(start_);
        const std::scoped_lock lock{mixer_.mutex_};
        mixer_.voices_.push_back(this);
    }
    MixedVoice(const MixedVoice&) = delete;
    MixedVoice& operator=(const MixedVoice&) = delete;

    ~MixedVoice() override
    {
        // Waits for a running mix to finish. The stream goes after this body, when no mix can
        // reach the voice any more.
        const std::scoped_lock lock{mixer_.mutex_};
        std::erase(mixer_.voices_, this);
    }

    double position() const override
    {
        const std::scoped_lock lock{mixer_.mutex_};
        return static_cast<double>(next_) / kSamplesPerMillisecond;
    }

    bool ended() const override
    {
        const std::scoped_lock lock{mixer_.mutex_};
        return playsLeft_ == 0;
    }

    void setGain(double gain) override
    {
        const std::scoped_lock lock{mixer_.mutex_};
        gain_ = limitedGain(gain);
    }

    void addTo(std::span<glm::vec2> sum, std::span<StereoSample> scratch)
    {
        // The caller holds the mutex. A short read is not the end, a read of nothing is. A repeat
        // goes on in the same buffer, so that no gap is heard between plays.
        while (!sum.empty() && playsLeft_ > 0) {
            const auto count = stream_->read(scratch.first(sum.size()));
            for (std::size_t index = 0; index < count; ++index)
                sum[index] += glm::vec2{scratch[index].left, scratch[index].right} * gain_;
            sum = sum.subspan(count);
            next_ += count;
            if (count == 0)
                endPlay();
        }
    }

private:
    void endPlay()
    {
        // A play without a single sample would repeat for ever.
        playsLeft_ = next_ == start_ ? 0 : playsLeft_ - 1;
        if (playsLeft_ > 0) {
            stream_->seek(start_);
            next_ = start_;
        }
    }

    Mixer& mixer_;
    std::unique_ptr<SoundStream> stream_;
    std::size_t start_;
    std::size_t next_;
    float gain_;
    int playsLeft_;
};

double Mixer::length(std::string_view sound) const
{
    return assets_.sound(sound).milliseconds;
}

std::unique_ptr<SoundStream> Mixer::open(std::string_view sound)
{
    const auto& file = assets_.sound(sound).file;
    if (file.extension() == ".ogg")
        return streamVorbis(file);
    // A WAV file is decoded once and its samples are shared by later voices, while a Vorbis file
    // gets a new stream for each.
    auto& samples = loaded_[file];
    if (!samples)
        samples = std::make_shared<Samples>(readWav(file));
    return streamSamples(samples);
}

std::unique_ptr<engine::Voice> Mixer::play(std::string_view sound, double start, double gain, int plays)
{
    const auto first = std::lround(std::clamp(start, 0.0, length(sound)) * kSamplesPerMillisecond);
    return std::make_unique<MixedVoice>(*this, open(sound), static_cast<std::size_t>(first), gain, plays);
}

void Mixer::mix(std::span<StereoSample> output)
{
    const std::scoped_lock lock{mutex_};
    // Starts from silence, which is also the output when no voice plays.
    sum_.assign(output.size(), {0, 0});
    scratch_.resize(output.size());
    for (auto* voice : voices_)
        voice->addTo(sum_, scratch_);
    std::ranges::transform(sum_, output.begin(), [](glm::vec2 sum) {
        return StereoSample{clipped(sum.x), clipped(sum.y)};
    });
}

}  // namespace host
