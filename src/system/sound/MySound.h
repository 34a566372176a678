#pragma once

#include "engine/SoundChannel.h"
#include "system/sound/VolumeEnvelope.h"

namespace velmora {

// One library sound on one channel, so playing it again restarts it. A run plays it a fixed number of times, each from
// its start offset; it can be paused, muted and given a volume envelope. A sound that cannot be played stays quiet.
class MySound {
public:
    MySound(std::string_view symbol, double startTime, int loops, double volume, bool preload = false);

    void _play() { playFrom(startTime_, 0); }
    void _stop();
    void _chudan();
    // Goes on from where it was paused, as the first play of a new run.
    void _rePlay();
    bool isPlaying() const { return channel_.isPlaying(); }
    // A muted sound runs as usual, at volume 0.
    void setMuted(bool muted);

    // The envelope's volume at the beginning, at the end, and at a time in between.
    void _start_vol(double volume) { envelope_.set(0, volume); }
    void _end_vol(double volume) { envelope_.set(lastStep(), volume); }
    void _insert_vol(double milliseconds, double volume);
    // Stops the sound and forgets its envelope.
    void _reset_vol();
    // Follows the envelope; called every frame.
    void sound_loop();

private:
    void playFrom(double position, int step);
    void completed();
    int lastStep() const;
    double gain() const;

    std::string symbol_;
    double startTime_;
    int loops_;
    double defVol_;
    engine::SoundChannel channel_;
    VolumeEnvelope envelope_;
    int nowPos_ = 0;
    int loop_cnt_ = 0;  // plays completed since the last stop
    std::optional<double> pausedAt_;
    bool muted_ = false;
};

}  // namespace velmora
