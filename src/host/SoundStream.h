#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace host {

constexpr int kSampleRate = 44100;

// One instant of sound.
struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

using Samples = std::vector<StereoSample>;

// A place in a sound, from which it is read on. The baker gives every sound in stereo at `kSampleRate`.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // How many it has read: 0 at the end.
    virtual std::size_t read(std::span<StereoSample> into) = 0;
    virtual void seek(std::size_t sample) = 0;
};

// Both throw for a file that they cannot read. Vorbis is decoded as it is played, so that no frame waits for it.
Samples readWav(const std::filesystem::path& file);
std::unique_ptr<SoundStream> streamVorbis(const std::filesystem::path& file);

std::unique_ptr<SoundStream> streamSamples(std::shared_ptr<const Samples> samples);

}  // namespace host
