/*
 * Gives sounds as 16-bit stereo samples, either from a shared block in memory or decoded from
 * Vorbis piece by piece. Files with another rate or channel count are refused on opening, so
 * nothing here converts. Both streams move on with each read and cap a seek at the sound's end.
 */
#include "host/SoundStream.h"

#include "host/Owned.h"

#include <SDL_audio.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace host {

namespace {

constexpr int kChannels = 2;

[[noreturn]] void failToDecode(const std::filesystem::path& file)
{
    throw std::runtime_error{"cannot read the sound " + file.string()};
}

class SampleStream : public SoundStream {
public:
    explicit SampleStream(std::shared_ptr<const Samples> samples) : samples_(std::move(samples)) {}

    std::size_t read(std::span<StereoSample> into) override
    {
        const auto count = std::min(into.size(), samples_->size() - next_);
        std::ranges::copy(std::span{*samples_}.subspan(next_, count), into.begin());
        next_ += count;
        return count;
    }

    // read() subtracts next_ from an unsigned size, so next_ must not pass the end.
    void seek(std::size_t sample) override { next_ = std::min(sample, samples_->size()); }

private:
    std::shared_ptr<const Samples> samples_;
    std::size_t next_ = 0;
};

class VorbisStream : public SoundStream {
public:
    explicit VorbisStream(const std::filesystem::path& path)
    {
        if (ov_fopen(path.c_str(), &state_) != 0)
            failToDecode(path);
        // Owned only once open, as a failed ov_fopen has already cleaned up; the throw below still
        // clears the state.
        file_.reset(&state_);
        if (const auto* info = ov_info(file_.get(), -1); info->channels != kChannels || info->rate != kSampleRate)
            failToDecode(path);
    }

    std::size_t read(std::span<StereoSample> into) override
    {
        constexpr int kBigEndian = std::endian::native == std::endian::big;
        // ov_read may give less than was asked for, so a short count is not yet the end.
        const auto bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(into.data()), static_cast<int>(into.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), /*signed=*/1, nullptr);
        // Negative results are error codes; they count as 0 samples rather than wrap to a huge
        // size.
        return static_cast<std::size_t>(std::max(bytes, 0L)) / sizeof(StereoSample);
    }

    void seek(std::size_t sample) override
    {
        // ov_pcm_seek refuses a place past the end, hence the cap.
        ov_pcm_seek(file_.get(), std::min(static_cast<ogg_int64_t>(sample), ov_pcm_total(file_.get(), -1)));
    }

private:
    // Declared before file_, so it outlives the ov_clear that file_ runs on it.
    OggVorbis_File state_{};
    Owned<OggVorbis_File, ov_clear> file_;
};

}  // namespace

Samples readWav(const std::filesystem::path& file)
{
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &data, &bytes) == nullptr)
        failToDecode(file);
    // Frees SDL's block if the format is refused, and otherwise only after the samples are copied
    // into the result.
    const Owned<Uint8, SDL_FreeWAV> owner{data};
    if (format.format != AUDIO_S16SYS || format.channels != kChannels || format.freq != kSampleRate)
        failToDecode(file);
    const auto* first = reinterpret_cast<const StereoSample*>(data);
    return {first, first + bytes / sizeof(StereoSample)};
}

std::unique_ptr<SoundStream> streamVorbis(const std::filesystem::path& file)
{
    return std::make_unique<VorbisStream>(file);
}

std::unique_ptr<SoundStream> streamSamples(std::shared_ptr<const Samples> samples)
{
    return std::make_unique<SampleStream>(std::move(samples));
}

}  // namespace host
