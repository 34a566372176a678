#pragma once

#include "engine/Ports.h"

namespace engine {

// Plays one library sound at a time and tells when it has ended. Destroying the channel stops the sound.
class SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Replaces what it plays. `start` is in milliseconds; `onComplete` comes between frames and may play again.
    void play(std::string_view sound, double start, double gain, std::function<void()> onComplete = {}, int plays = 1);
    void stop();

    bool isPlaying() const { return voice_ != nullptr; }
    // Milliseconds from the beginning of the sound; 0 when nothing plays.
    double position() const { return voice_ ? voice_->position() : 0; }
    double gain() const { return gain_; }
    void setGain(double gain);

private:
    std::unique_ptr<Voice> voice_;
    Connection watching_;
    double gain_ = 1;
};

}  // namespace engine
