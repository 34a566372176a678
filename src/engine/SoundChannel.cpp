/*
 * Starts a voice through the audio port and polls it at each `onDeliver` until it has ended.
 */
#include "engine/SoundChannel.h"

#include "engine/Runtime.h"

namespace engine {

void SoundChannel::play(std::string_view sound, double start, double gain, std::function<void()> onComplete, int plays)
{
    stop();
    gain_ = gain;
    voice_ = runtime().ports.audio.play(sound, start, gain, plays);
    if (!voice_)
        return;
    watching_ = runtime().onDeliver.connect([this, onComplete = std::move(onComplete)] {
        if (!voice_->ended())
            return;
        // Stopping first lets `onComplete` play again; the running dispatch still holds this
        // listener, so its captures outlive the disconnect.
        stop();
        if (onComplete)
            onComplete();
    });
}

void SoundChannel::stop()
{
    watching_.disconnect();
    voice_.reset();
}

void SoundChannel::setGain(double gain)
{
    gain_ = gain;
    if (voice_)
        voice_->setGain(gain);
}

}  // namespace engine
