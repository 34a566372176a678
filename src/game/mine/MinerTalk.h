#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

// The miners' speech bubbles. An exchange from the talk table grows out of their heads, the right miner's line first,
// and stays for a while in which no other can start.
class MinerTalk {
public:
    explicit MinerTalk(engine::Clip& scene);

    // Starts a random exchange, unless one is shown.
    void startTalky();
    void play_loop();

private:
    class Speaker {
    public:
        Speaker(engine::Clip& miner, engine::Clip& bubble);

        // Writes the line, and gives the motion that shows the bubble and grows it.
        engine::Motion say(const std::string& line);
        void hush() { bubble_.visible = false; }
        // His mouth is open for as long as his bubble shows.
        void updatePose() { pose_.gotoAndStop(bubble_.visible ? "talkFrame" : "calmFrame"); }

    private:
        engine::Clip& bubble_;
        engine::Clip& pose_;
        engine::Point head_;
        engine::Point goal_;
    };

    Speaker left_;
    Speaker right_;
    engine::Tween talkyTween_;
    bool talkyStandbyFlg_ = false;
    int talky_cool_cnt_;
};

}  // namespace velmora
