#pragma once

#include "engine/Ports.h"

namespace host {

class AssetFolder;

// Sound without a device: nothing is heard, but voices move and end by the clock as real ones would.
class SilentAudio : public engine::Audio {
public:
    SilentAudio(const AssetFolder& assets, const engine::Clock& clock) : assets_(assets), clock_(clock) {}

    double length(std::string_view sound) const override;
    void preload(std::string_view sound) override { length(sound); }
    std::unique_ptr<engine::Voice> play(std::string_view sound, double start, double gain, int plays) override;
    void useAmbientMode() override {}

private:
    const AssetFolder& assets_;
    const engine::Clock& clock_;
};

}  // namespace host
