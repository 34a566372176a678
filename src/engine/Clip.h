#pragma once

#include "engine/Container.h"
#include "engine/Timeline.h"

#include <map>

namespace engine {

// A container with a timeline, usually an instance of a library symbol. Frames count from 1; a new clip stands on
// frame 1 and plays, on the stage or off it. The children that its symbol gave it live as long as the clip, even when
// code takes them off, so a class may keep references to them.
class Clip : public Container {
public:
    // An empty clip of one frame.
    Clip() = default;
    explicit Clip(std::string_view symbol);

    const std::string& symbol() const { return symbol_; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_.frames; }
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    // A clip of one frame never counts as playing.
    bool isPlaying() const { return playing_ && totalFrames() > 1; }

    const std::vector<Label>& labels() const { return timeline_.labels; }
    // The last label at or before the current frame; empty if there is none.
    std::string_view currentLabel() const;
    int frameOf(std::string_view label) const;

    void play();
    void stop() { playing_ = false; }
    // Stops this clip and every clip inside it.
    void stopAll();
    // Plays this clip and every clip inside it from frame 1.
    void restartAll();
    // Going to a frame runs its script at once, also when the clip already stands there.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

    // What runs on entering the frame, after the stop that the symbol may have there.
    void setFrameScript(int frame, std::function<void()> script);

protected:
    void constructed() override { runFrameScript(); }
    std::string description() const override { return symbol_.empty() ? name : symbol_; }

private:
    friend class SymbolReader;

    void startTimeline();
    void advance();
    void enterFrame(int frame);
    void runFrameScript();
    // Mutes the script of a clip that stands still, until a frame is entered.
    void rest();
    bool hasStopHere() const;

    std::string symbol_;
    Timeline timeline_;
    std::vector<std::shared_ptr<DisplayObject>> drawnChildren_;
    std::map<int, std::function<void()>> scripts_;
    Connection advancing_;
    Connection scripting_;
    int frame_ = 1;
    bool playing_ = true;
    bool scriptDue_ = true;
    bool scriptMuted_ = false;
};

}  // namespace engine
