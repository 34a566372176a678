/*
 * Plays the opening movie and the prompt that follows it, first alone over an empty scene and at
 * last within a whole first run. `Screening` builds the game, starts the movie and counts its
 * endings; the tests tap, let frames pass, and compare frame numbers and logged sounds. Whether
 * the save has seen the opening decides the variant: a newcomer has no skip button and gets the
 * full length, while a replay can be skipped and ends sooner.
 */
#include "engine/TextField.h"
#include "game/opening/LetsMovie.h"
#include "game/opening/TutorialMovie.h"
#include "play/support/Game.h"
#include "system/Main.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr engine::Point kAnywhere{320, 400};

// A movie over an empty scene, with a count of its endings.
template <class Movie>
struct Screening {
    // The end callback and the frame connection both capture `this`, so a screening has to stay
    // where it was built.
    explicit Screening(bool hasSeenOpening, drive::Options options = {})
        : game{hasSeenOpening ? Save{}.tutorialDone() : Save{}, bare(std::move(options))}
    {
        game.awaitScene("TitleScene");
        movie = &game.main().template add<Movie>([this] { ++endings; });
        // Empties the log just before the start, so that the tests read what the movie itself
        // adds.
        game.log();
        movie->_start();
        // The tutorial is stepped from outside, once a frame. `LetsMovie` gets no such call, and
        // `if constexpr` leaves the branch out of its instantiation.
        if constexpr (std::same_as<Movie, TutorialMovie>)
            stepping = game.runtime().onFrame.connect([this] { movie->play_loop(); });
    }

    static drive::Options bare(drive::Options options)
    {
        // Puts an empty scene in the title's place. An `adjust` passed in by the caller is
        // overwritten.
        options.adjust = [](Settings&, Screens& screens) { screens.add<IFScene>(SceneId::TitleScene); };
        return options;
    }

    // Taps through every page, and calls `onPage` at each.
    void watch(const std::function<void()>& onPage)
    {
        // A bound well above the 16 pages of the full opening, so that a movie without an end
        // cannot hold the loop forever.
        for (int page = 0; page < 50; ++page) {
            game.awaitThat([&] { return !movie->isPlaying(); });
            // The movie stands still both at a page and after its end; the count of endings tells
            // the two apart, and without it the end would be tapped like a page.
            if (endings > 0)
                return;
            onPage();
            game.tap(kAnywhere);
        }
    }

    Game game;
    Movie* movie = nullptr;
    int endings = 0;
    // Declared last and so destroyed before the game; it stays empty for `LetsMovie`.
    engine::Connection stepping;
};

TEST(Opening, ANewcomerReadsAPageAtEveryStopAndCannotSkip)
{
    Screening<TutorialMovie> show{false};
    EXPECT_FALSE(show.game.shown("skip_btn"));

    std::vector<int> stops;
    std::set<std::string> pages;
    show.watch([&] {
        // The frame number is read three frames after the stop, so a movie that crept on would
        // give a wrong one.
        show.game.frames(3);
        stops.push_back(show.movie->currentFrame());
        const auto& words = show.game.object<engine::TextField>("TutorialMovie.talk_txt");
        pages.insert(words.text());
        // A text too long for its box would come out smaller than its style asks for.
        EXPECT_EQ(words.fittedSize(), words.style().size) << words.text();
    });

    EXPECT_THAT(stops, ElementsAre(77, 78, 79, 194, 195, 196, 197, 198, 228, 242, 243, 255, 275, 330, 331, 385));
    // The set drops duplicates, so equal sizes mean that no two stops show the same words.
    EXPECT_EQ(pages.size(), stops.size());
    EXPECT_TRUE(show.movie->isOnLastFrame());
    EXPECT_FALSE(show.game.shown("TutorialMovie"));
    // Leaves room for a second ending, which the count would show.
    show.game.frames(5);
    EXPECT_EQ(show.endings, 1);
}

TEST(Opening, SoundsItsCuesOnTheirFrames)
{
    Screening<TutorialMovie> show{false};
    std::vector<std::pair<int, std::string>> cues;
    // Reads the log on every frame, so a sound can be tied to the frame the movie is on.
    const auto listening = show.game.runtime().onFrame.connect([&] {
        for (const auto& line : show.game.log()) {
            if (line == "sound UfoSound" || line == "sound TeleportSound")
                cues.emplace_back(show.movie->currentFrame(), line);
        }
    });
    show.watch([&] { show.game.frames(24); });

    // The warp repeats until it is stopped.
    std::erase_if(cues, [](const auto& cue) { return cue.first > 95 && cue.first <= 182; });
    // The filter keeps frame 95, the first warp, and whatever comes after 182, so a warp that
    // sounds on past its stop fails here.
    EXPECT_THAT(cues, ElementsAre(Pair(95, "sound TeleportSound"), Pair(210, "sound UfoSound"),
                                  Pair(261, "sound UfoSound"), Pair(376, "sound UfoSound")));
}

TEST(Opening, ATapCountsOnlyWhileAPageWaits)
{
    Screening<TutorialMovie> show{false};
    show.game.tap(kAnywhere);
    EXPECT_FALSE(show.game.logged("sound ClickSound"));

    // More than enough to reach frame 77, where the movie has to wait for a tap.
    show.game.frames(120);
    EXPECT_EQ(show.movie->currentFrame(), 77);
    show.game.tap(kAnywhere);
    EXPECT_TRUE(show.game.logged("sound ClickSound"));
    EXPECT_EQ(show.movie->currentFrame(), 78);
}

TEST(Opening, AShotBeginsWithItsPageHoweverLongThePlayerWaited)
{
    Screening<TutorialMovie> show{false};
    show.movie->gotoAndStop(195);
    // A shot that ran on behind the waiting page would be far past frame 1 when the tap brings it
    // in.
    show.game.frames(37);
    show.game.tap(kAnywhere);
    const auto& shot = show.game.object<engine::Clip>("OpeningExploring");
    EXPECT_EQ(shot.currentFrame(), 1);
    show.game.frames(10);
    EXPECT_EQ(shot.currentFrame(), 11);
}

TEST(Opening, AReplayEndsBeforeTheSendOff)
{
    Screening<TutorialMovie> show{true};
    show.watch([] {});
    // Past the page at 331, but before the sound at 376 and the last page at 385 that a newcomer
    // gets.
    EXPECT_EQ(show.movie->currentFrame(), 375);
    EXPECT_EQ(show.endings, 1);
}

TEST(Opening, SkippingAReplayEndsItAtOnceAndSilencesTheWarp)
{
    Screening<TutorialMovie> show{true};
    // One frame before the warp's cue at 95, so the five frames that follow reach it.
    show.movie->gotoAndPlay(94);
    show.game.frames(5);
    ASSERT_TRUE(show.game.logged("sound TeleportSound"));

    show.game.tap("skip_btn");
    EXPECT_EQ(show.endings, 1);
    EXPECT_FALSE(show.game.shown("TutorialMovie"));
    show.game.log();
    // The warp repeats while it runs, so a skip that left it on would be heard within this time.
    show.game.frames(48);
    EXPECT_THAT(show.game.log(), IsEmpty());
}

TEST(Opening, TheSkipButtonKeepsToTheTopOfATallDisplay)
{
    const auto topOn = [](int height) {
        return Screening<TutorialMovie>{true, {.device = drive::DeviceKind::Android, .height = height}}
            .game.bounds("skip_btn")
            .y;
    };
    // The taller display adds 200 units, half of them above the stage, so its top edge lies 100
    // higher.
    EXPECT_DOUBLE_EQ(topOn(1160), topOn(960) - 100);
}

TEST(Prompt, EndsOnceOnATapAfterTheProfessorHasSpoken)
{
    Screening<LetsMovie> show{true};
    show.game.tap(kAnywhere);
    EXPECT_EQ(show.endings, 0);
    EXPECT_THAT(show.game.log(), IsEmpty());

    show.game.frames(48);
    show.game.tap(kAnywhere);
    // Falls after the end and must neither count a second ending nor sound a second click.
    show.game.tap(kAnywhere);
    EXPECT_EQ(show.endings, 1);
    EXPECT_THAT(show.game.log(), ElementsAre("sound ClickSound"));
    EXPECT_FALSE(show.game.shown("LetsMovie"));
}

TEST(FirstRun, LeadsThroughTheOpeningAndAPromptOverTheButtonToTheExploration)
{
    // With an empty save the game gets to the main scene without a tap on the title.
    Game game{Save{}, {.device = drive::DeviceKind::Android, .height = 1160}};
    game.awaitScene("GameScene");
    for (int page = 0; page < 16; ++page) {
        game.await("TutorialMovie.talk_txt");
        game.tap(kAnywhere);
    }
    game.await("LetsMovie");
    EXPECT_EQ(game.storedNumber("op"), 1);
    // Compared on the stage, where the prompt has to lie over the button on this taller display
    // too.
    EXPECT_EQ(game.object("talkyMC").toStage(), game.object("shop_btn").toStage());

    game.frames(48);
    // The prompt takes taps after 48 frames, and this single one has to lead through it to the
    // exploration.
    game.tap("shop_btn");
    game.awaitScene("ShopScene");
}

}  // namespace
}  // namespace velmora::test
