#pragma once

#include "engine/Ports.h"
#include "host/SoundStream.h"

#include <map>
#include <mutex>

namespace host {

class AssetFolder;

// Adds up the playing voices, each at its true gain; the sounds are baked with room for that. The game plays from its
// thread while a sound device calls `mix` from another. It outlives its voices.
class Mixer : public engine::Audio {
public:
    explicit Mixer(const AssetFolder& assets) : assets_(assets) {}

    double length(std::string_view sound) const override;
    void preload(std::string_view sound) override { open(sound); }
    std::unique_ptr<engine::Voice> play(std::string_view sound, double start, double gain, int plays) override;
    // A desktop always mixes its applications' sound.
    void useAmbientMode() override {}

    // The next samples of the output.
    void mix(std::span<StereoSample> output);

private:
    class MixedVoice;

    std::unique_ptr<SoundStream> open(std::string_view sound);

    const AssetFolder& assets_;
    std::map<std::filesystem::path, std::shared_ptr<const Samples>> loaded_;

    std::mutex mutex_;  // guards what follows, and the voices' own state
    std::vector<MixedVoice*> voices_;
    std::vector<glm::vec2> sum_;
    Samples scratch_;
};

}  // namespace host
