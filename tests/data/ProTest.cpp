/*
 * Checks the master tables that Pro hands out and the fixed names and numbers it answers without
 * them. Tables are loaded on first request and kept, so a test must replace a text before it asks
 * for the table. Much of the rest is about numbers outside a table, where the answer may be the
 * nearest row, a neutral value or an exception, depending on the call.
 */
#include "Fixtures.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora::test {
namespace {

// Uses World without SmallWorld, so a text that a test does not replace comes from the game's own
// assets.
struct MasterData : testing::Test, World {};

TEST_F(MasterData, ATableIsReadOnceWhenItIsFirstAskedFor)
{
    EXPECT_EQ(assets.reads, 0);
    // Returns addresses, so comparing two rounds shows that the same objects come back and not
    // merely equal ones.
    const auto askAll = [&] {
        return std::tuple{&pro.getPlanetMasta(1, 3), &pro.getSpecialPlanetMasta(2), &pro.getJewelMasta(),
                          &pro.getSaikutsuTalkMasta(), &pro.getScaleMasta(1)};
    };
    const auto first = askAll();
    const int reads = assets.reads;
    EXPECT_EQ(askAll(), first);
    EXPECT_EQ(assets.reads, reads);
}

TEST_F(MasterData, NumbersBeyondTheLastGalaxyReadAsTheLast)
{
    EXPECT_EQ(&pro.getSpecialPlanetMasta(7), &pro.getSpecialPlanetMasta(4));
    // Galaxy 6 is taken as 4 and planet 12 as 10, which the table name in the message reveals.
    // Planet 0 is not raised to 1 but throws.
    EXPECT_THAT([&] { pro.getPlanetMasta(6, 12); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Masta4_10")));
    EXPECT_THROW(pro.getPlanetMasta(1, 0), std::runtime_error);
    EXPECT_EQ(Pro::getWalkerMcClass(4, 2), "Walk_3_2");
    EXPECT_EQ(Pro::getSpWalkerMcClass(5), "SPWalk_4");
}

TEST_F(MasterData, APlanetTableGivesEachColumnAndLine)
{
    // The first line has two cells and the second all ten, with a different value in each so that
    // swapped columns show. The lines end in CR LF, which must not stick to the last cell.
    assets.replace("planetMasta2_3", "1000,3600\r\n100,30,3,4.5,talk,6,7.5,8,9,words\r\n");
    assets.replace("planetDetailMasta2_3", "about, with a comma\nname\nattribute\nlikes\nfirst\n");
    const auto& table = pro.getPlanetMasta(2, 3);

    // LIMIT_LV is the number of the last line counted from 0, so two lines give 1.
    EXPECT_EQ(std::tuple(table.getName(), table.getMyGroup(), table.getPlanetNo(), table.LIMIT_LV),
              std::tuple("사자자리", 2, 3, 1));
    EXPECT_EQ(std::tuple(table.getMaxProduct(1), table.getDuration(1), table.getPlanetSkinNo(1),
                         table.getUpgradeCost(1), table.getTalky(1), table.getAlienSkinNo(1), table.getConstructTime(1),
                         table.getAccessaryLv(1), table.getRingLv(1), table.getRankupTalk(1)),
              std::tuple(100, 30, 3, 4.5, "talk", 6, 7.5, 8, 9, "words"));
    // The detail text is split by lines alone, which keeps the comma in the first. It has five
    // lines, so the sixth value is empty.
    EXPECT_EQ(std::tuple(table.getZukanPlanetDetail(), table.getAlienName(), table.getAlienAttribute(),
                         table.getAlienLikes(), table.getLivingFirstTalk(), table.getInterAdTalk()),
              std::tuple("about, with a comma", "name", "attribute", "likes", "first", ""));
    // The rate is cut to two decimals, not rounded: 1000 / 3600 is 0.277 and gives 0.27.
    EXPECT_EQ(table.getCreatePerSec(0), 0.27);
    EXPECT_EQ(table.getCreatePerSec(1), 3.33);

    // Rows just before and just after the table answer with 0, NaN or an empty text. A NaN price
    // compares false with any amount of money, so code that tests for "too expensive" has to
    // expect it.
    for (const int absent : {-1, 2}) {
        EXPECT_EQ(table.getMaxProduct(absent), 0);
        EXPECT_TRUE(std::isnan(table.getUpgradeCost(absent)));
        EXPECT_EQ(table.getTalky(absent), "");
    }
}

TEST_F(MasterData, ASpecialTableRefusesABonusBeyondItsLastLevel)
{
    // The two lines here set the last level to 1. The extend table has a third line, yet asking
    // for level 2 must throw, because the limit does not come from that table.
    assets.replace("SpPlanetMasta2", "0\n0\n");
    assets.replace("SpPlanetExtendMasta2", "2,0.5\n2,1.25\n2,3\n");
    const auto& table = pro.getSpecialPlanetMasta(2);

    EXPECT_EQ(std::tuple(table.getName(), table.getMyGroup(), table.getPlanetNo()), std::tuple("북극성", 2, 2));
    EXPECT_EQ(table.getBonus(0), 0.5);
    EXPECT_EQ(table.getBonus(1), 1.25);
    EXPECT_THAT([&] { table.getBonus(2); }, testing::ThrowsMessage<std::exception>("最大Lvをオーバーしています"));
}

TEST_F(MasterData, TheSmallTablesKeepRowNumbersWithinTheirRows)
{
    for (const auto* name : {"jewelMasta", "saikutsuTalkMasta", "scaleMasta"})
        assets.replace(name, "1,2\n3,4\n");
    const auto& mine = pro.getJewelMasta();
    const auto& talks = pro.getSaikutsuTalkMasta();

    // Row 15 is beyond the table and gives the last line's 4.
    EXPECT_EQ(std::tuple(mine.getLimitLv(), mine.getMustExp(0), mine.getEffective(15)), std::tuple(2, 1, 4));
    // Talks count from 1: number 0 gives an empty text, 1 the first line, and 9 falls back to the
    // last line.
    EXPECT_EQ(std::tuple(talks.masta_limit, talks.getRightTalk(0), talks.getRightTalk(1), talks.getLeftTalk(9)),
              std::tuple(2, "", "1", "4"));
    EXPECT_EQ(pro.getScaleMasta(-1).getScaleName(), "1");
    EXPECT_EQ(pro.getScaleMasta(9).getJokenStr(), "4");
}

TEST(FixedData, NamesAndNumbersHaveAnAnswerOutsideTheirTables)
{
    const std::pair<std::string, const char*> names[] = {
        {Pro::getPlanetName(1, 9), "해왕성"},     {Pro::getPlanetName(1, 10), "????"},
        {Pro::getPlanetName(4, 1), "블랙홀"},     {Pro::getPlanetName(4, 2), "????"},
        {Pro::getPlanetName(2, 99), "????"},      {Pro::getSpecialPlanetName(3), "안드로메다자리"},
        {Pro::getSpecialPlanetName(5), "????"},   {Pro::getCategolyName(5), "우주의 끝"},
        {Pro::getCategolyName(0), "????"},        {Pro::getEikyoScaleName(1), "은하수 은하"},
        {Pro::getEikyoScaleName(4), "모든 은하"}, {Pro::getEikyoScaleName(5), ""},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(name, expected);

    // Outside the tables experience and planet limits are 0, whereas a tap sound falls back to 1.
    // The 0 of level 1 is a regular entry, so 0 alone does not tell that a level is absent.
    const std::pair<int, int> numbers[] = {
        {Pro::getSpLvMustExp(1, 1), 0},    {Pro::getSpLvMustExp(1, 10), 85},   {Pro::getSpLvMustExp(2, 6), 0},
        {Pro::getSpLvMustExp(4, 5), 180},  {Pro::getSpLvMustExp(5, 1), 0},     {Pro::getExistGroupLimit(0), 0},
        {Pro::getExistGroupLimit(5), 0},   {Pro::getCharTapSoundNo(1, 10), 1}, {Pro::getCharTapSoundNo(1, 3), 1},
        {Pro::getCharTapSoundNo(2, 4), 2}, {Pro::getCharTapSoundNo(4, 7), 2},  {Pro::getCharTapSoundNo(5, 2), 1},
        {Pro::getSpCharTapSound(2), 2},    {Pro::getSpCharTapSound(6), 1},
    };
    // The pairs hold results and not the calls, so the case number is what identifies a failing
    // entry.
    for (int index = 0; const auto& [number, expected] : numbers)
        EXPECT_EQ(number, expected) << "case " << index++;
}

}  // namespace
}  // namespace velmora::test
