/*
 * Drives the movie from a script set on every frame, which starts shots, fires sound cues and ends
 * a replay early. A tap resumes the timeline where it has stopped. The last frame, the replay's
 * end and the skip button all lead to _end(), which hides the clip, drops its listeners and calls
 * the callback once.
 */
#include "game/opening/TutorialMovie.h"

#include "system/Services.h"

#include <array>

namespace velmora {
namespace {

using Cue = TutorialMovie::Cue;

struct SoundCue {
    int frame;
    void (*action)(Cue);
    Cue cue;
};

constexpr std::array kSoundCues{
    SoundCue{1, TutorialMovie::playSound, Cue::Music},  SoundCue{95, TutorialMovie::playSound, Cue::Warp},
    SoundCue{182, TutorialMovie::stopSound, Cue::Warp}, SoundCue{210, TutorialMovie::playSound, Cue::Ufo},
    SoundCue{261, TutorialMovie::playSound, Cue::Ufo},  SoundCue{376, TutorialMovie::playSound, Cue::Ufo},
};
// One frame before the last cue, so a replay ends without the sound at 376.
constexpr int kLastReplayFrame = 375;

std::string_view soundOf(Cue cue)
{
    switch (cue) {
    case Cue::Music: return SoundMaster::BGM_STAGE1;
    case Cue::Click: return SoundMaster::SE_CLICK;
    case Cue::Warp: return SoundMaster::SE_WARP;
    case Cue::Ufo: return SoundMaster::SE_UFO;
    case Cue::Chime: return SoundMaster::SE_E5;
    }
    return {};
}

}  // namespace

TutorialMovie::TutorialMovie(std::function<void()> finishFunction)
    : Clip("TutorialMovie"), tapAlpha_(child("tapAlpha")), skipMC_(child("skipMC")),
      skipButton_(child("skipMC.skip_btn")), finishFunction_(std::move(finishFunction))
{
    stopAll();
    visible = false;
    skipMC_.y -= Main::getInstance().verticalMargin();
    for (int frame = 1; frame <= totalFrames(); ++frame)
        setFrameScript(frame, [this] { onFrameEntered(); });
}

void TutorialMovie::_start()
{
    setPosition({engine::kStageWithMargins.x, engine::kStageWithMargins.y});
    visible = true;
    gotoAndPlay(1);

    myClickManager().addEventListener(tapAlpha_, [this] { turnPage(); });
    myClickManager().setDownMeido(tapAlpha_, 0);
    // The skip button shows, and takes taps, only if the save says that the tutorial was finished
    // before.
    skipMC_.visible = savedata().getTutorialFinishFlg();
    if (skipMC_.visible)
        myClickManager().addEventListener(skipButton_, [this] { skip(); });
}

void TutorialMovie::play_loop()
{
    // May hold again on later frames; callOnce() keeps the callback from running twice.
    if (isOnLastFrame())
        _end();
}

void TutorialMovie::_remove()
{
    stopAll();
    // Removal is not an end of the movie, so the callback goes uncalled.
    finishFunction_ = nullptr;
}

void TutorialMovie::checkViewFinalDialog()
{
    if (savedata().getTutorialFinishFlg())
        _end();
}

void TutorialMovie::playSound(Cue cue)
{
    if (cue == Cue::Music)
        soundMaster().playBGM(soundOf(cue));
    else
        soundMaster().playSE(soundOf(cue));
}

void TutorialMovie::stopSound(Cue cue)
{
    if (cue == Cue::Music)
        soundMaster().stopBGM();
    else
        soundMaster().stopSE(soundOf(cue));
}

void TutorialMovie::onFrameEntered()
{
    // A label names the shot that begins there. A shot has its own timeline, so it moves on while a page waits.
    for (const auto& label : labels()) {
        if (label.frame == currentFrame())
            child<Clip>(label.name).restartAll();
    }
    for (const auto& [frame, action, cue] : kSoundCues) {
        if (frame == currentFrame())
            action(cue);
    }
    // Stays after both loops, because ending the movie may free the clip whose labels and frame
    // they read.
    if (currentFrame() == kLastReplayFrame)
        checkViewFinalDialog();
}

void TutorialMovie::turnPage()
{
    // Only a stopped timeline waits for a tap. The last frame is left to play_loop().
    if (isPlaying() || isOnLastFrame())
        return;
    playSound(Cue::Click);
    play();
}

void TutorialMovie::skip()
{
    playSound(Cue::Click);
    _end();
    // A skip between frames 95 and 182 would miss the cue that stops this sound. The clip may be
    // gone after _end(), but stopSound() is static and touches no member.
    stopSound(Cue::Warp);
}

void TutorialMovie::_end()
{
    stopAll();
    visible = false;
    myClickManager().removeEventListenerAll(*this);
    engine::callOnce(finishFunction_);
}

}  // namespace velmora
