#pragma once

#include "engine/SoundChannel.h"

namespace velmora {

class Main;

// The application's life on its device: the set-up of display and audio, and suspend, resume and exit. A player who
// comes back after a quarter of an hour starts from the title; Android does not stay in the background that long.
class MainShori {
public:
    explicit MainShori(Main& main) : main_(main) {}

    void _constract();
    void _chudan();
    void _active();
    void _exit();

private:
    std::int64_t secondsAway() const;
    // The check of the background: ends the application after a long absence. No frame comes meanwhile, so a timer runs
    // it.
    void _check_start_loop();
    void returnToTitle();
    void resumeAds();

    Main& main_;
    engine::SoundChannel dummyChannel_;
    engine::Connection backgroundCheck_;
};

}  // namespace velmora
