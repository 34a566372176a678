#pragma once

#include "engine/Container.h"

namespace velmora {

class LetsMovie;
class Rankup_pop;
class Review_pop;
class TutorialMovie;
class ViewSwitch;

// What the main screen has to tell the player, one thing at a time and in a fixed order: the opening, the prompt to
// explore, the special planets' new levels and the review invitation. The end of one calls up the next.
class PopUpChain {
public:
    PopUpChain(engine::Container& scene, const ViewSwitch& views);

    // Opens the first pop-up that is due, if any.
    void check_ViewPops();
    void play_loop();
    void _remove();

    // Empty hooks: a pop-up has opened over the screen; none is left to open.
    void wide_start() {}
    void wide_stop() {}

private:
    // Each tells whether it has opened its pop-up.
    bool tutorialCheck();
    bool letsCheck();
    bool checkSpRankup();
    bool checkReviewYudo();

    void call_sp_rankup_pop(int groupNo);
    void closeRankup_pop() { check_ViewPops(); }
    void finishTutorial();
    void finishLets();

    engine::Container& scene_;
    const ViewSwitch& views_;
    Rankup_pop& rankup_pop_;
    std::shared_ptr<TutorialMovie> tutorialMovie_;
    std::shared_ptr<LetsMovie> letsMovie_;
    std::shared_ptr<Review_pop> review_pop_;
    bool letsPlayed_ = false;
};

}  // namespace velmora
