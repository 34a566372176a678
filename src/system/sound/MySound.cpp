/*
 * Runs one sound as a chain of plays: playFrom() starts the channel, and its completion callback
 * counts the play and starts the next until the run is full. Pausing keeps a position and stops
 * the channel, so resuming is another playFrom(). The volume is taken from gain() at a start, on
 * muting and in sound_loop().
 */
#include "system/sound/MySound.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The game goes on without a sound that fails.
void attempt(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        engine::runtime().ports.device.trace(error.what());
    }
}

}  // namespace

MySound::MySound(std::string_view symbol, double startTime, int loops, double volume, bool preload)
    : symbol_(symbol), startTime_(startTime), loops_(std::max(loops, 1)), defVol_(volume)
{
    if (preload)
        attempt([this] { engine::runtime().ports.audio.preload(symbol_); });
}

void MySound::_stop()
{
    channel_.stop();
    loop_cnt_ = 0;
    pausedAt_.reset();
}

void MySound::_chudan()
{
    if (!isPlaying())
        return;
    // Read before _stop() halts the channel and stored after it, since _stop() clears pausedAt_.
    const double position = std::trunc(channel_.position());
    _stop();
    pausedAt_ = position;
}

void MySound::_rePlay()
{
    if (pausedAt_)
        playFrom(*pausedAt_, nowPos_);
}

void MySound::setMuted(bool muted)
{
    muted_ = muted;
    if (isPlaying())
        channel_.setGain(gain());
}

void MySound::_insert_vol(double milliseconds, double volume)
{
    // 250 ms becomes step 2. In a sound at least one step long, the minimum of 1 keeps a short
    // time off the start volume's key 0; a time past the end replaces the end volume.
    const int step = std::max(static_cast<int>(milliseconds / VolumeEnvelope::kStepMilliseconds), 1);
    envelope_.set(std::min(step, lastStep()), volume);
}

void MySound::_reset_vol()
{
    _stop();
    envelope_.clear();
}

void MySound::sound_loop()
{
    if (!isPlaying() || envelope_.empty())
        return;
    nowPos_ = static_cast<int>(std::ceil(channel_.position() / VolumeEnvelope::kStepMilliseconds));
    channel_.setGain(gain());
}

void MySound::playFrom(double position, int step)
{
    pausedAt_.reset();
    nowPos_ = step;
    attempt([&] { channel_.play(symbol_, position, gain(), [this] { completed(); }); });
}

void MySound::completed()
{
    // After a stop, with loops_ at 3, the counts 1 and 2 start another play and 3 ends the run.
    if (++loop_cnt_ < loops_)
        _play();
}

int MySound::lastStep() const
{
    const double length = engine::runtime().ports.audio.length(symbol_);
    return static_cast<int>((length - startTime_) / VolumeEnvelope::kStepMilliseconds);
}

double MySound::gain() const
{
    if (muted_)
        return 0;
    return std::min(envelope_.empty() ? defVol_ : envelope_.at(nowPos_), engine::Audio::kMaxGain);
}

}  // namespace velmora
