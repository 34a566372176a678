#pragma once

#include "host/Mixer.h"
#include "host/SilentAudio.h"

namespace host {

// The machine's sound output: the mixer on the default device, or clocked silence where there is none.
class Speaker {
public:
    Speaker(const AssetFolder& assets, const engine::Clock& clock);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    engine::Audio& audio();

private:
    Mixer mixer_;
    SilentAudio silence_;
    std::uint32_t device_ = 0;
};

}  // namespace host
