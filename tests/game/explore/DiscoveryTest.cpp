/*
 * Follows a finished exploration from its effect to the popup that presents the planet, and on to
 * the main scene. Most cases start from a save whose exploration has run out, so the effect begins
 * on entry. The planet is stored when the popup has closed, not when it opens or is tapped;
 * leaving early must therefore lose nothing. Reading the log empties it, so each check covers what
 * happened since the last one.
 */
#include "Cockpit.h"

namespace velmora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The advertisement calls are checked on this device kind.
const drive::Options kPhone{.device = drive::DeviceKind::Android};

TEST(Discovery, TheEffectPlaysTwiceAndThenPresentsThePlanet)
{
    Cockpit game{arrived()};
    game.awaitStill("Kansei_pop");
    EXPECT_THAT(game.log(), ElementsAre("sound StarSound", "sound FindSound"));
    EXPECT_FALSE(game.shown("finishEffect"));
    EXPECT_EQ(game.text("Kansei_pop.name_txt"), "수성");
    EXPECT_EQ(game.text("prof_txt"), pro().getPlanetMasta(1, 1).getZukanPlanetDetail());
}

TEST(Discovery, ATapAnywhereSkipsTheEffectAndTheOpeningCannotBeTappedAway)
{
    Cockpit game{arrived()};
    // While the effect plays, even the back button only skips it.
    game.tap("back_btn._in");
    game.frames(4);
    // The popup is still opening four frames later, so this tap has to be ignored. The log
    // confirms it with a single click.
    game.tap("Kansei_pop.ok_btn");
    game.frames(80);
    EXPECT_THAT(game.log(), ElementsAre("sound ClickSound", "sound FindSound"));
    EXPECT_TRUE(game.shown("Kansei_pop.ok_btn"));
}

TEST(Discovery, AFingerThatKeepsBoostingDoesNotDismissIt)
{
    Cockpit game{arrived()};
    // Taps meant for the boost button run on into the effect and the popup. The planet must be
    // neither dismissed nor stored by them.
    game.boost(30);
    EXPECT_TRUE(game.shown("Kansei_pop.ok_btn"));
    EXPECT_EQ(savedata().getPlanetLv(1, 1), 0);
}

TEST(Discovery, ClosingStoresThePlanetAndReturnsToItUntouched)
{
    Cockpit game{arrived()};
    game.awaitStill("Kansei_pop");
    game.tap("Kansei_pop.ok_btn");
    // The tap only starts the closing; the level is written once the popup has gone.
    EXPECT_EQ(savedata().getPlanetLv(1, 1), 0);

    game.awaitGone("Kansei_pop");
    EXPECT_EQ(game.level(1, 1), 1);
    EXPECT_EQ(game.storedNumber("planetConstructedFlg", 1, 1), 2);
    EXPECT_EQ(game.storedNumber("planetProductTimeStamp", 1, 1), game.now());
    EXPECT_TRUE(game.shown("searchEndMC"));

    game.log();
    for (const auto* button : {"back_btn._in", "setting_btn", "buttonMC"})
        game.tap(button);
    // The three taps have used two frames each, so 79 - 6 = 73 more reach frame 79, the last
    // before the curtain falls.
    game.frames(79 - 3 * 2);
    EXPECT_FALSE(sceneController().isCurtainShown());
    game.frames(1);
    EXPECT_TRUE(sceneController().isCurtainShown());
    // The buttons tapped during the wait made no sound, so they were dead.
    EXPECT_THAT(game.log(), IsEmpty());
    EXPECT_EQ(game.main().back_scaleNo, BackScale::Planet);
    EXPECT_EQ((PlanetId{game.main().readGroupNo, game.main().readPlanetNo}), (PlanetId{1, 1}));
    game.awaitScene("GameScene");
}

TEST(Discovery, SharesTheNewsAndShowsItsAdOnlyWhileOpen)
{
    Cockpit game{arrived(), kPhone};
    game.await("Kansei_pop");
    EXPECT_THAT(game.log(), Not(Contains(HasSubstr("startRectan"))));
    game.awaitStill("Kansei_pop");
    EXPECT_THAT(game.log(), Contains(HasSubstr("startRectan")));

    game.tap("tw_btn");
    EXPECT_THAT(game.log(), Contains(HasSubstr("수성을(를) 발견하였습니다.\n" + game.text("prof_txt"))));

    game.tap("Kansei_pop.ok_btn");
    EXPECT_THAT(game.log(), Contains(HasSubstr("stopRectan")));
}

TEST(Discovery, LeavingAsItOpensLeavesNoAdBehindAndKeepsItForTheNextVisit)
{
    Cockpit game{arrived(), kPhone};
    game.await("Kansei_pop");
    // Six frames into the opening, before the point at which the advertisement would start.
    game.frames(6);
    game.tap("back_btn._in");
    game.awaitScene("GameScene");
    EXPECT_THAT(game.log(), Not(Contains(HasSubstr("startRectan"))));

    game.tap("shop_btn");
    game.awaitStill("Kansei_pop");
    EXPECT_EQ(game.text("Kansei_pop.name_txt"), "수성");
}

}  // namespace
}  // namespace velmora::test
