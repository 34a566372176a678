#pragma once

#include "engine/Clip.h"

namespace velmora {

// The glow of a planet at work, in each of its shapes. Its timeline opens, loops from "loopFrame" to its second label,
// and fades out towards its last frame.
class AuraMC : public engine::Clip {
public:
    class Owner {
    public:
        virtual void auraFinish(AuraMC& aura) = 0;

    protected:
        ~Owner() = default;
    };

    explicit AuraMC(std::string_view symbol);

    // Goes back to the loop's start if it stands on the loop's end.
    void keepLooping();
    void hideAndStop();

    // For an aura that steps itself: it loops while `loopMode` is on, and tells its owner when it has faded.
    void _init(Owner& owner) { owner_ = &owner; }
    void play_loop();
    void _remove() { owner_ = nullptr; }

    bool loopMode = false;

private:
    const int loopEnd_;
    Owner* owner_ = nullptr;
};

}  // namespace velmora
