#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

class Alien_Model;
class OneShotClip;
class PlanetData;

// The alien that lives on a planet and waits beside it. A tap makes it jump for joy and say one of the lines that the
// planet's level has unlocked, which the player may share.
class Resident {
public:
    Resident(engine::Clip& alienContainer, engine::Clip& talkyBox);

    // Registers the alien and the share button with the touch registry.
    void listen();
    // Silent and calm, and only there if it has moved in and nothing is being built.
    void show(const PlanetData& planet);
    void play_loop();

private:
    // The talk box stays for ten seconds, and keeps its line for the first half of them.
    static constexpr int kCloseFrame = 240;

    void calmDown();
    void _tapAlien();
    void openTalkyBox();
    void talkyBox_reload();
    void talky_box_auto_close_loop();
    void _tw_btn() const;

    engine::Clip& alienContainer_;
    engine::Clip& talkyBox_;
    Alien_Model& alienMC_;
    OneShotClip& emotionMC_;
    const PlanetData* planet_ = nullptr;
    std::string talky_string_;
    engine::Tween talkyBoxTw_;
    int auto_close_cnt_ = kCloseFrame;
};

}  // namespace velmora
