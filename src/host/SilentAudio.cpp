/*
 * Plays nothing, but works out each voice's position and end from the clock time since it was
 * made, so no timer or thread is needed.
 */
#include "host/SilentAudio.h"

#include "host/AssetFolder.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

class SilentVoice : public engine::Voice {
public:
    SilentVoice(const engine::Clock& clock, double length, double start, int plays)
        : clock_(clock), length_(length), start_(std::clamp(start, 0.0, length)), plays_(std::max(plays, 1))
    {
    }

    // Repeats go back to start_, not to 0: with length 1000, start 200 and 2 plays, the position
    // at 900 is 300 and the end comes at 1600. Where start_ equals length_, ended() holds at once,
    // so fmod gets no zero divisor.
    double position() const override { return ended() ? length_ : start_ + std::fmod(elapsed(), length_ - start_); }
    bool ended() const override { return elapsed() >= (length_ - start_) * plays_; }
    void setGain(double /*gain*/) override {}

private:
    double elapsed() const { return clock_.uptime() - startedAt_; }

    const engine::Clock& clock_;
    double length_;
    double start_;
    int plays_;
    double startedAt_ = clock_.uptime();
};

}  // namespace

double SilentAudio::length(std::string_view sound) const
{
    return assets_.sound(sound).milliseconds;
}

std::unique_ptr<engine::Voice> SilentAudio::play(std::string_view sound, double start, double /*gain*/, int plays)
{
    return std::make_unique<SilentVoice>(clock_, length(sound), start, plays);
}

}  // namespace host
