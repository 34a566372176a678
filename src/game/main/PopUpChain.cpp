/*
 * Runs a chain of checks in which the first one that is due opens its pop-up and ends the search.
 * A check may also change state: it consumes the replay request, raises a planet's level or drops
 * a movie that is no longer due. The end of the tutorial or of a rank-up runs the chain again from
 * the top, whereas the end of the explore prompt leads to the shop scene.
 */
#include "game/main/PopUpChain.h"

#include "data/Moves.h"
#include "game/hud/Rankup_pop.h"
#include "game/main/Review_pop.h"
#include "game/main/ViewSwitch.h"
#include "game/opening/LetsMovie.h"
#include "game/opening/TutorialMovie.h"
#include "system/Services.h"

namespace velmora {
namespace {

// The Sun's level from which the player has seen enough of the game to review it.
constexpr int kReviewSunLevel = 3;

// Starts the pop-up on top of the scene, and makes it first if there is none.
template <class PopUp, class... Args>
void open(engine::Container& scene, std::shared_ptr<PopUp>& popUp, Args&&... args)
{
    // The arguments count only when the pop-up is made; one that exists already keeps the callback
    // it was given then.
    if (!popUp)
        popUp = engine::make<PopUp>(std::forward<Args>(args)...);
    scene.addChild(popUp);
    popUp->_start();
}

template <class PopUp>
void discard(std::shared_ptr<PopUp>& popUp)
{
    // The member is emptied before the pop-up is taken down, and `old` keeps the object alive
    // until both calls are done. An empty pointer is skipped.
    if (const auto old = std::exchange(popUp, nullptr)) {
        old->_remove();
        old->removeFromParent();
    }
}

}  // namespace

PopUpChain::PopUpChain(engine::Container& scene, const ViewSwitch& views)
    : scene_(scene), views_(views), rankup_pop_(scene.child<Rankup_pop>("rankup_pop"))
{
}

void PopUpChain::check_ViewPops()
{
    // The order of the operands is the priority. Since || stops at the first true, a later check
    // neither opens anything nor raises a level while an earlier one is due.
    if (tutorialCheck() || letsCheck() || checkSpRankup() || checkReviewYudo())
        wide_start();
    else
        wide_stop();
}

bool PopUpChain::tutorialCheck()
{
    // Reading the replay request also clears it, so one request gives one replay, even for a
    // player who has finished the tutorial.
    const bool replay = std::exchange(Main::getInstance().tutorial_playFlg, false);
    const bool due = replay || !savedata().getTutorialFinishFlg();
    if (due)
        open(scene_, tutorialMovie_, [this] { finishTutorial(); });
    else
        discard(tutorialMovie_);
    return due;
}

void PopUpChain::finishTutorial()
{
    savedata().toTutorialFinish();
    check_ViewPops();
}

bool PopUpChain::letsCheck()
{
    const bool due = !letsPlayed_ && savedata().getConstructedFlg(1, 1) == ExploreState::NotBegun;
    if (due)
        open(scene_, letsMovie_, [this] { finishLets(); });
    else
        discard(letsMovie_);
    return due;
}

void PopUpChain::finishLets()
{
    letsPlayed_ = true;
    sceneController().addScene(SceneId::ShopScene, false);
}

bool PopUpChain::checkSpRankup()
{
    // One planet per call: if groups 2 and 3 are both due, group 2 is raised and shown, and
    // closing its pop-up runs the chain again, which then finds group 3. The galaxy's flag is
    // tested first, so an unfound galaxy's planet is not raised.
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        if (savedata().getFindGalaxyFlg(groupNo) && moves::raiseSpecialPlanet(savedata(), groupNo)) {
            call_sp_rankup_pop(groupNo);
            return true;
        }
    }
    return false;
}

void PopUpChain::call_sp_rankup_pop(int groupNo)
{
    // The level has already been raised in the save data, so it is written before the player sees
    // it, and the pictures are refreshed to match.
    savedata()._save("call_sp_rankup_pop");
    views_.reloadPictures();
    rankup_pop_._start(savedata().getSpecialPlanetData(groupNo), [this] { closeRankup_pop(); });
}

bool PopUpChain::checkReviewYudo()
{
    // Unlike the other checks, this one also waits until the views are neither switching nor
    // fading.
    const bool due = adManager().sinsaCheck() && savedata().willReviewYudo() &&
                     savedata().getSpPlanetLv(1) >= kReviewSunLevel && views_.isIdle();
    if (due)
        open(scene_, review_pop_);
    return due;
}

void PopUpChain::play_loop()
{
    if (tutorialMovie_)
        tutorialMovie_->play_loop();
    if (review_pop_)
        review_pop_->play_loop();
    rankup_pop_.play_loop();
}

void PopUpChain::_remove()
{
    discard(tutorialMovie_);
    discard(letsMovie_);
    discard(review_pop_);
}

}  // namespace velmora
