#pragma once

#include "engine/Clip.h"

namespace velmora {

// The opening: a drawn short in which the professor tells the story and teaches the game. The symbol holds the shots,
// the words and the stops; this class turns the pages on a tap, plays the sound cues and reports the end. A replay has
// a skip button and leaves out the newcomer's send-off.
class TutorialMovie : public engine::Clip {
public:
    enum class Cue { Music, Click, Warp, Ufo, Chime };

    // `finishFunction` is called at most once, and may free the clip.
    explicit TutorialMovie(std::function<void()> finishFunction);

    void _start();
    // Its owner calls this every frame.
    void play_loop();
    void _remove();

    void checkViewFinalDialog();
    static void playSound(Cue cue);
    static void stopSound(Cue cue);

private:
    void onFrameEntered();
    void turnPage();
    void skip();
    void _end();

    engine::DisplayObject& tapAlpha_;
    engine::DisplayObject& skipMC_;
    engine::DisplayObject& skipButton_;
    std::function<void()> finishFunction_;
};

}  // namespace velmora
