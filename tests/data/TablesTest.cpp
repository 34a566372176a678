/*
 * Checks the master tables for shape, rising values, drawn extras and texts that fit. The fixture
 * is itself a World, so the tests read the loaded tables through pro, while the first test goes
 * back to the raw text files to find lines that are cut wrongly. Most loops set a trace or print a
 * name, so a failure points to the table and level to edit.
 */
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

// Checks of the game's own master texts, which are edited by hand.
namespace velmora::test {
namespace {

struct Tables : testing::Test, World {
    // Planets come first, then the special planet of each group, so a test over both kinds needs
    // one loop.
    std::vector<const PlanetTableData*> bodies()
    {
        std::vector<const PlanetTableData*> tables;
        for (const auto [groupNo, planetNo] : Pro::planets())
            tables.push_back(&pro.getPlanetMasta(groupNo, planetNo));
        for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo)
            tables.push_back(&pro.getSpecialPlanetMasta(groupNo));
        return tables;
    }
};

long characters(const std::string& text)
{
    // Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues a character and is
    // passed over. "토성" has 6 bytes and counts as 2.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Whole, with two significant digits at most.
bool isRound(double price)
{
    // Strips zeros while three digits or more are left: 1500 becomes 150, then 15, and passes;
    // 1250 stops at 125 and fails. A price of 0 fails as well.
    while (price >= 100 && std::fmod(price, 10) == 0)
        price /= 10;
    return price >= 1 && price < 100 && price == std::floor(price);
}

TEST_F(Tables, NoLineIsLostToAStrayCommaOrAGap)
{
    const std::pair<const char*, long> cellsByPrefix[] = {
        {"planetMasta", 10},        {"SpPlanetMasta", 10}, {"planetDetailMasta", 1}, {"SpPlanetDetailMasta", 1},
        {"SpPlanetExtendMasta", 2}, {"jewelMasta", 2},     {"saikutsuTalkMasta", 2}, {"scaleMasta", 2},
    };
    for (const auto& file : std::filesystem::directory_iterator{VELMORA_SOURCE_DIR "/assets/master"}) {
        const auto name = file.path().stem().string();
        // No prefix here begins another, so at most one entry fits a file name. The match is
        // case-sensitive.
        const auto kind =
            std::ranges::find_if(cellsByPrefix, [&](auto entry) { return name.starts_with(entry.first); });
        // Has to end the test, since kind is dereferenced below. A new kind of file fails here
        // until it gets an entry.
        ASSERT_NE(kind, std::end(cellsByPrefix)) << name;

        for (const auto& line : MyUtil::textFieldToArray(TextMasta{assets}.field(name), '\r', 0)) {
            const auto cells = MyUtil::textFieldToArray(line, ',', 0);
            // A stray comma gives a cell too many; an empty cell keeps the count right and is
            // caught by the next check.
            EXPECT_EQ(std::ssize(cells), kind->second) << name << ": " << line;
            EXPECT_EQ(std::ranges::count(cells, ""), 0) << name << ": " << line;
        }
    }
}

TEST_F(Tables, EveryLevelOfAPlanetIsAStepUpAtARoundPrice)
{
    constexpr int kNight = 8 * 3600;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        const auto& table = pro.getPlanetMasta(groupNo, planetNo);
        ASSERT_EQ(table.LIMIT_LV, 10) << table.getName();
        EXPECT_GE(table.getDuration(table.LIMIT_LV), kNight) << table.getName();

        for (int level = 1; level <= table.LIMIT_LV; ++level) {
            SCOPED_TRACE(table.getName() + " " + std::to_string(level));
            // Rates are compared as whole numbers: a step from 1.2 to 1.9 fails, and level 1 must
            // give at least 1 per second.
            const double rateBefore = level == 1 ? 0 : std::floor(table.getCreatePerSec(level - 1));
            EXPECT_GT(std::floor(table.getCreatePerSec(level)), rateBefore);
            EXPECT_GT(table.getDuration(level), 0);
            EXPECT_GT(table.getMaxProduct(level), table.getMaxProduct(level - 1));
            // A cap that does not fit reads as the largest int.
            EXPECT_LT(table.getMaxProduct(level), std::numeric_limits<int>::max());
            // Cost and construction time are read at the level being left, so the loop covers 0 to
            // 9 and not the last level.
            EXPECT_TRUE(isRound(table.getUpgradeCost(level - 1)));
            EXPECT_LT(table.getUpgradeCost(level - 1), kStarCap);
            EXPECT_GE(table.getConstructTime(level - 1), 1);
        }
    }
}

TEST_F(Tables, BonusesRiseAndShowAsExactPercentages)
{
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo) {
        const auto& table = pro.getSpecialPlanetMasta(groupNo);
        ASSERT_EQ(table.LIMIT_LV, groupNo == 1 ? 10 : 5);
        EXPECT_GE(table.getBonus(1), 1);
        for (int level = 1; level <= table.LIMIT_LV; ++level) {
            SCOPED_TRACE(table.getName() + " " + std::to_string(level));
            // At most two decimals: 1.25 gives 125 and comes back the same, while 1.255 gives
            // 125.5 and comes back as 1.25.
            EXPECT_EQ(std::floor(table.getBonus(level) * 100) / 100, table.getBonus(level));
            // The first half keeps level 1 from being compared with a level 0.
            EXPECT_TRUE(level == 1 || table.getBonus(level) > table.getBonus(level - 1));
        }
    }
}

TEST_F(Tables, RingsAndAccessoriesAreThoseThatAreDrawn)
{
    const std::set<std::string> ringed{"토성", "천왕성", "사자자리", "처녀자리"};
    const std::map<std::string, int> accessoryFrom{
        {"지구", 6},       {"화성", 7},     {"목성", 5}, {"해왕성", 7}, {"오리온자리", 2},     {"큰개자리", 6},
        {"거문고자리", 6}, {"백조자리", 6}, {"태양", 1}, {"북극성", 3}, {"안드로메다자리", 2}, {"블랙홀", 3},
    };
    for (const auto* table : bodies()) {
        const auto& name = table->getName();
        for (int level = 0; level <= table->LIMIT_LV; ++level) {
            // An accessory stays once it has come: "지구" has 0 up to level 5 and 1 from level 6. A
            // ring instead grows with the level.
            const bool adorned = accessoryFrom.contains(name) && level >= accessoryFrom.at(name);
            EXPECT_EQ(table->getRingLv(level), ringed.contains(name) ? level : 0) << name << level;
            EXPECT_EQ(table->getAccessaryLv(level), adorned ? 1 : 0) << name << level;
        }
    }
}

TEST_F(Tables, EveryLineIsDifferentAndFitsItsBubble)
{
    std::set<std::string> said;
    // The set is shared by all the loops below, so a miner may not repeat an alien's line either.
    // The lower bound of two characters catches empty and stub lines.
    const auto expectFresh = [&](const std::string& line, int room) {
        EXPECT_TRUE(said.insert(line).second) << line;
        EXPECT_GT(characters(line), 1) << line;
        EXPECT_LE(characters(line), room) << line;
    };
    constexpr int kAlienBubble = 44;
    constexpr int kMinerBubble = 24;

    for (const auto* table : bodies()) {
        expectFresh(table->getLivingFirstTalk(), kAlienBubble);
        expectFresh(table->getInterAdTalk(), kAlienBubble);
        for (int level = 1; level <= table->LIMIT_LV; ++level)
            expectFresh(table->getRankupTalk(level), kAlienBubble);
        for (int level = kAlienLevel; level <= table->LIMIT_LV; ++level)
            expectFresh(table->getTalky(level), kAlienBubble);
    }

    const auto& miners = pro.getSaikutsuTalkMasta();
    EXPECT_GE(miners.masta_limit, 20);
    // Rows count from 1 up to and including masta_limit.
    for (int row = 1; row <= miners.masta_limit; ++row) {
        expectFresh(miners.getRightTalk(row), kMinerBubble);
        expectFresh(miners.getLeftTalk(row), kMinerBubble);
    }
}

}  // namespace
}  // namespace velmora::test
