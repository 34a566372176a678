/*
 * Plays the mine by taps and swipes: taps add dig points, the sixtieth throws a jewel onto the
 * floor, and a swipe turns a jewel into a crystal. The tests compare the screen with the stored
 * values, because ordinary taps stay in memory while jewels and departures are saved. The last
 * ones time the two miners, who swing and talk in answer to the taps.
 */
#include "game/mine/Mine.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Digging, TheCreviceAndTheGaugeFollowTheDigPoints)
{
    struct Case {
        int points;
        int stage;
    };
    Mine mine{miner()};
    int dug = 0;
    for (const auto [points, stage] : {Case{0, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {53, 3}, {54, 4}, {59, 4}}) {
        SCOPED_TRACE(points);
        // The points are totals, so just the difference is dug: from 19 to 20 takes one tap, from
        // 20 to 39 nineteen.
        mine.dig(points - std::exchange(dug, points));
        EXPECT_EQ(mine.clip("rock.crevasMC").currentFrame(), stage);
        // Stage 1 shows no diamond, and a later stage shows exactly one: stage 3 shows diamond_2.
        for (int buried = 1; buried <= 3; ++buried)
            EXPECT_EQ(mine.shown("diamond_" + std::to_string(buried)), buried == stage - 1);
        // The gauge is full at 60 points, so 54 points give a scale of 0.9.
        EXPECT_NEAR(mine.clip("gaugeMC").child("_masker").scaleX, points / 60.0, 1e-9);
    }
    EXPECT_TRUE(mine.logged("sound DigTapSound"));
    EXPECT_EQ(mine.storedNumber("digg_pt"), 0) << "an ordinary tap does not save";
}

TEST(Digging, EverySecondPointSplashesAndTheHintGoesAfterThreeSplashes)
{
    // Starting at 1 makes the first tap reach 2 and splash. The loop then goes through 3 and 4 for
    // the second splash, and 5 and 6 for the third.
    Mine mine{miner(1)};
    EXPECT_FALSE(mine.shown("splashContainer"));
    mine.dig();
    for (const auto* splash : {"SplashMC_2", "SplashMC_3"}) {
        mine.dig();
        EXPECT_FALSE(mine.shown(splash));
        mine.dig();
        EXPECT_TRUE(mine.shown(splash));
    }
    EXPECT_TRUE(mine.shown("tapMC"));
    // The hint is still there after the third splash and goes with the tap that follows.
    mine.dig();
    EXPECT_FALSE(mine.shown("tapMC"));

    mine.dig(8);
    mine.frames(22);
    EXPECT_FALSE(mine.shown("tapMC"));
    EXPECT_FALSE(mine.shown("splashContainer"));
}

TEST(Digging, TheSixtiethPointThrowsAJewelThatAKillDoesNotLose)
{
    Mine mine{miner(59, 2, 1)};
    mine.dig();
    EXPECT_TRUE(mine.logged("sound PopDiaSound"));
    EXPECT_EQ(mine.clip("rock.crevasMC").currentFrame(), 1);
    EXPECT_EQ(mine.text("next_txt"),
              "다음 레벨까지 보석 " + std::to_string(savedata().getMustDiamondExp(1) - 1) + "개");

    // There is no suspend before the restart, so the new jewel, the points and the experience must
    // have been saved when it was thrown: 2 + 1 + 1 jewels.
    mine.restart();
    mine.enter();
    EXPECT_EQ(mine.jewels().size(), 4);
    EXPECT_EQ(mine.storedNumber("digg_pt"), 0);
    EXPECT_EQ(mine.storedNumber("crystalExp"), 1);
}

TEST(Digging, AFullFloorRefusesTapsUntilAJewelIsTaken)
{
    // The floor is full at 30 jewels, here 18 and 12.
    Mine mine{miner(5, 18, 12)};
    mine.log();
    mine.dig();
    EXPECT_THAT(mine.log(), IsEmpty());
    EXPECT_EQ(savedata().getDiggPt(), 5);

    mine.swipeTopJewel();
    mine.dig();
    EXPECT_EQ(savedata().getDiggPt(), 6);
}

TEST(Digging, SuspendingAndLeavingSaveTheDigPointsAndTheWholeFloor)
{
    Mine mine{miner(57, 3, 2)};
    mine.dig();
    mine.suspend();
    EXPECT_EQ(mine.storedNumber("digg_pt"), 58);
    mine.resume();
    // The return brings up an ad, which has to be closed before taps reach the rock again.
    mine.await("InterAdMC.close_btn");
    mine.tap("InterAdMC.close_btn");
    mine.awaitGone("InterAdMC");

    // From 58, three taps make 59, then 60, which throws a jewel and starts again at 0, and then
    // 1. The floor goes from 5 jewels to 6.
    mine.dig(3);
    mine.tap("listMC_1");
    mine.awaitScene("GameScene");
    EXPECT_EQ(mine.storedNumber("digg_pt"), 1);
    EXPECT_EQ(mine.storedJewels(), 6);
}

TEST(Jewels, TheFloorIsRestoredByKindAndASwipeTakesOne)
{
    Mine mine{miner(0, 3, 2).crystals(7)};
    std::vector<std::string> kinds;
    for (const auto& jewel : mine.jewels()) {
        kinds.push_back(dynamic_cast<engine::Clip&>(*jewel).symbol());
        EXPECT_TRUE((engine::Rect{50, 680, 551, 161}.contains(jewel->position())));
    }
    EXPECT_THAT(kinds, ElementsAre("Jewel_1", "Jewel_1", "Jewel_1", "Jewel_2", "Jewel_2"));

    // The topmost jewel is the last one restored, so the swipe takes one of the second kind.
    mine.swipeTopJewel();
    EXPECT_TRUE(mine.logged("sound GetDiamondSound"));
    EXPECT_EQ(mine.text("crystal_txt"), "×8");
    EXPECT_EQ(mine.crystals(), 8);
    EXPECT_EQ(mine.storedJewels(1), 3);
    EXPECT_EQ(mine.storedJewels(2), 1);
    mine.frames(24);
    EXPECT_THAT(mine.clip("pickupContainer").children(), IsEmpty());
}

TEST(Jewels, OneInFlightIsNeitherTakenNorDugThrough)
{
    Mine mine{miner(59)};
    mine.dig();
    // The jewel is still flying. The tap must not take it, nor go through it to the rock and add a
    // point.
    mine.tap(mine.jewels().back()->position());
    EXPECT_EQ(savedata().getDiggPt(), 0);
    mine.frames(10);
    // Still in flight after ten frames, so this swipe leaves it. Two frames later it has landed
    // and the same swipe takes it.
    mine.swipeTopJewel();
    ASSERT_EQ(mine.jewels().size(), 1);

    mine.frames(2);
    EXPECT_TRUE((engine::Rect{50, 680, 451, 161}.contains(mine.jewels().back()->position())));
    mine.swipeTopJewel();
    EXPECT_EQ(mine.crystals(), 1);
    EXPECT_EQ(mine.storedJewels(), 0);
}

TEST(Jewels, OneIsUsedUpEvenWhenTheCrystalsAreAtTheirCap)
{
    // The jewel must go although it adds nothing. Otherwise a full purse would leave the floor
    // blocked.
    Mine mine{miner(0, 1).crystals(9999)};
    mine.swipeTopJewel();
    EXPECT_EQ(mine.crystals(), 9999);
    EXPECT_EQ(mine.storedJewels(), 0);
}

TEST(Miners, SwingInTurnAndRestWhenTheTapsStop)
{
    Mine mine{miner()};
    const auto swinging = [&] { return std::pair{mine.clip("digger1").isPlaying(), mine.clip("digger2").isPlaying()}; };
    mine.frames(2);
    EXPECT_EQ(swinging(), std::pair(false, false));
    mine.dig();
    // The second miner starts twelve frames after the tap, so at eleven the first still swings
    // alone.
    mine.frames(11);
    EXPECT_EQ(swinging(), std::pair(true, false));
    mine.frames(1);
    EXPECT_EQ(swinging(), std::pair(true, true));
    mine.frames(24);
    EXPECT_EQ(swinging(), std::pair(false, false));
}

TEST(Miners, TheLeftOneAnswersTheRightOneAndBothFallSilent)
{
    Mine mine{miner()};
    // The number of taps before a talk is not fixed, so the loop goes on until the box appears,
    // with 50 as its limit.
    for (int taps = 0; taps < 50 && !mine.shown("rightBox"); ++taps)
        mine.dig();
    const auto question = mine.text("rightBox.in_txt");
    EXPECT_FALSE(mine.shown("leftBox"));

    // The answer waits, small, from 0.3 s to 1.8 s. Taps start no other talk meanwhile.
    mine.dig(20);
    EXPECT_DOUBLE_EQ(mine.clip("rightBox").scaleX, 1);
    EXPECT_DOUBLE_EQ(mine.clip("leftBox").scaleX, 0.1);
    mine.frames(10);
    EXPECT_DOUBLE_EQ(mine.clip("leftBox").scaleX, 1);

    const auto& talks = pro().getSaikutsuTalkMasta();
    // Which talk was chosen is not known beforehand, so its row is found by the question. This
    // needs a question to stand in one row only, or the answer could belong to another.
    int row = 1;
    while (row < talks.masta_limit && talks.getRightTalk(row) != question)
        ++row;
    EXPECT_EQ(mine.text("rightBox.in_txt"), talks.getRightTalk(row));
    EXPECT_EQ(mine.text("leftBox.in_txt"), talks.getLeftTalk(row));

    // The boxes stay through frame 119 and both go on the next one.
    mine.frames(119);
    EXPECT_TRUE(mine.shown("leftBox"));
    mine.frames(1);
    EXPECT_FALSE(mine.shown("leftBox") || mine.shown("rightBox"));
}

}  // namespace
}  // namespace velmora::test
