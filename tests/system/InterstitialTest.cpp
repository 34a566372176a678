/*
 * Drives scene changes, absences and idle time through a Shell and checks when the interstitial
 * appears, what it holds up and whom it shows. Two rules compete at a scene change, a count of
 * changes and the seconds since the last showing, so a test that wants one of them has to rule out
 * the other. The ad manager, the scene controller and the saved data are reached through global
 * accessors, and a new Shell in each test gives them their starting state.
 */
#include "system/Shell.h"

#include "engine/TextField.h"
#include "system/ads/InterAdMC.h"

namespace velmora::test {
namespace {

using testing::Contains;

// Three minutes at 24 frames a second, 4320 frames.
constexpr int kIdleFrames = 180 * 24;

bool isShown()
{
    return adManager()._is_disp_interAdMC();
}

// Changes the scene, and tells whether the interstitial came in between.
bool interrupts(Shell& shell, bool counted = true)
{
    sceneController().toScene(SceneId::GameScene, counted);
    shell.frames(60);
    const bool came = isShown();
    // The new scene must not have started while the interstitial is up, and without one 60 frames
    // must be enough for it to start.
    EXPECT_EQ(sceneController().getStartScene() == nullptr, came);
    if (came)
        shell.tap("InterAdMC.close_btn");
    // Lets the change that was held up finish, so that the next call begins from a resting scene.
    shell.settle();
    return came;
}

TEST(Interstitial, ComesAtEveryTenthCountedChangeAndHoldsTheCurtain)
{
    Shell shell{Save{}.tutorialDone()};
    // With 0 seconds the count alone decides. The uncounted change before each counted one must
    // not add to it, or the interstitial would come at change 5 instead of 10.
    adManager().interAdMC->setSceneChangeDispSec(0);
    for (int change = 1; change <= 20; ++change) {
        EXPECT_FALSE(interrupts(shell, false));
        EXPECT_EQ(interrupts(shell), change % 10 == 0) << change;
    }
}

TEST(Interstitial, ComesAtTheFirstCountedChangeAfterMoreThanAMinute)
{
    Shell shell{Save{}.tutorialDone()};
    auto& interstitial = *adManager().interAdMC;
    // Across the second in 2038 at which 32 bits wrap.
    shell.setClock((std::int64_t{INT32_MAX} - 30) * 1000);
    // Starts the period at the clock just set. Whole seconds must exceed 60, so 60,999 ms are too
    // few and 61,000 ms are enough.
    interstitial.clear();
    shell.moveClock(60'999);
    EXPECT_FALSE(interstitial.cm_disp_check(true));
    shell.moveClock(1);
    EXPECT_TRUE(interstitial.cm_disp_check(true));

    // An uncounted change leaves the due showing pending, the next counted one takes it, and that
    // showing starts a new period.
    EXPECT_FALSE(interrupts(shell, false));
    EXPECT_TRUE(interrupts(shell));
    EXPECT_FALSE(interrupts(shell));
}

TEST(Interstitial, NeverComesBeforeTheOpeningIsOver)
{
    Shell shell;
    shell.frames(kIdleFrames + 1);
    // Idle time, a return to the game and a counted change would each bring it once the tutorial
    // is done.
    shell.leaveFor(100);
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(interrupts(shell));

    savedata().toTutorialFinish();
    EXPECT_FALSE(interrupts(shell)) << "the period counts from the last change";
    // A return from the background brings it even after one second, whatever the period says.
    shell.leaveFor(1);
    EXPECT_TRUE(isShown());
}

TEST(Interstitial, ComesToAnIdlePlayerAndPausesTheMusicUntilItCloses)
{
    Shell shell{Save{}.tutorialDone()};
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    const std::vector<std::function<void()>> waysToClose{[&] { shell.tap("InterAdMC.close_btn"); },
                                                         [] { sceneController().toScene(SceneId::GameScene); }};
    shell.addBox({0, 0});
    for (const auto& close : waysToClose) {
        shell.frames(1000);
        // The touch restarts the idle count. Without it the 1000 frames before would count too,
        // and the interstitial would come that much too early.
        shell.press({50, 50});
        shell.release();
        shell.frames(kIdleFrames - 1);
        EXPECT_FALSE(isShown());
        shell.frames(1);
        ASSERT_TRUE(isShown());

        // Reading the log empties it, so the sound found below can only have been started by the
        // closing.
        shell.log();
        close();
        EXPECT_FALSE(isShown());
        EXPECT_THAT(shell.log(), Contains("sound Stage1Sound"));
    }
}

TEST(Interstitial, BlocksTheSceneBeneathAndStaysAboveTheCurtainOfAnUncountedChange)
{
    Shell shell{Save{}.tutorialDone()};
    myClickManager().addEventListener(shell.addBox({0, 800}), [] { ADD_FAILURE() << "touched through"; });
    shell.leaveFor(1);
    shell.tap({50, 850});
    // True means here that the interstitial from the return is still up after the change, not that
    // a new one came.
    EXPECT_TRUE(interrupts(shell, false));
}

TEST(Interstitial, ShowsOneOfTheAliensMetWithItsOwnTalk)
{
    Shell shell;
    // Gathers the speakers of 300 showings, enough for all 23 of the last check to turn up. The
    // map keeps one entry for each symbol and sorts them, which is why "SPWalk_" stands before
    // "Walk_" below.
    const auto speakers = [&] {
        std::map<std::string, std::string> talks;
        for (int showing = 0; showing < 300; ++showing) {
            adManager()._start_interAdMC();
            const auto& walkers = shell.object<engine::Container>("InterAdMC.charContainer").children();
            const auto& talk = shell.object<engine::TextField>("InterAdMC.talk_txt");
            EXPECT_EQ(walkers.size(), 1U);
            EXPECT_GE(talk.fittedSize(), 20) << talk.text();
            talks[dynamic_cast<engine::Clip&>(*walkers.front()).symbol()] = talk.text();
        }
        return talks;
    };
    using testing::ElementsAre, testing::Pair;
    // Before any alien is met, the first special one speaks. It drops out as soon as others are
    // known.
    EXPECT_THAT(speakers(), ElementsAre(Pair("SPWalk_1", pro().getSpecialPlanetMasta(1).getInterAdTalk())));

    savedata().setNotifiedLivingAlien(2, 3);
    savedata().setNotifiedLivingAlienSpecial(4);
    EXPECT_THAT(speakers(), ElementsAre(Pair("SPWalk_4", pro().getSpecialPlanetMasta(4).getInterAdTalk()),
                                        Pair("Walk_2_3", pro().getPlanetMasta(2, 3).getInterAdTalk())));

    for (const auto& [galaxy, planet] : Pro::planets()) {
        savedata().setNotifiedLivingAlien(galaxy, planet);
        savedata().setNotifiedLivingAlienSpecial(galaxy);
    }
    EXPECT_EQ(speakers().size(), 23U);
}

}  // namespace
}  // namespace velmora::test
