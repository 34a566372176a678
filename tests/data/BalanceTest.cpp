/*
 * Plays a simulated game and checks that its pacing stays within set times, then checks the value
 * of digging against building times. The player yields a list of steps, each telling which body
 * reached which level at which second, and the helpers reduce that list to single times for the
 * milestones and the printed chart. They rely on the steps being in order of time. The digging
 * test reads the game's tables directly and needs no simulated run.
 */
#include "SimulatedPlayer.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace velmora::test {
namespace {

using Step = SimulatedPlayer::Step;
using Steps = std::vector<Step>;

constexpr int kLastLevel = 10;
// The largest int, so a milestone that was not reached passes any earliest limit but fails its
// latest one. It also survives the maximum in whenAllIsBuilt, where one unfinished planet is
// enough to make the answer kNever.
constexpr int kNever = std::numeric_limits<int>::max();

// Returns the first match in list order, which is the earliest one only because steps are sorted
// by time.
int firstTime(const Steps& steps, auto matches)
{
    const auto found = std::ranges::find_if(steps, matches);
    return found == steps.end() ? kNever : found->second;
}

int whenReaches(const Steps& steps, PlanetId body, int level)
{
    // A level above the one asked for counts too, unlike in whenAnyPlanetReaches, which wants the
    // exact level.
    return firstTime(steps, [&](const Step& step) { return step.body == body && step.level >= level; });
}

int whenAnyPlanetReaches(const Steps& steps, int level)
{
    return firstTime(steps,
                     [&](const Step& step) { return step.body.planetNo != kSpecialPlanetNo && step.level == level; });
}

int whenAllIsBuilt(const Steps& steps)
{
    int last = 0;
    for (const PlanetId planet : Pro::planets())
        last = std::max(last, whenReaches(steps, planet, kLastLevel));
    return last;
}

int longestLull(const Steps& steps)
{
    int longest = 0;
    // exchange returns the previous time while storing the new one. Steps at 10, 25 and 90 give
    // gaps of 10, 15 and 65, so the wait before the first step counts, but not the time after the
    // last.
    for (int previous = 0; const Step& step : steps)
        longest = std::max(longest, step.second - std::exchange(previous, step.second));
    return longest;
}

std::string readable(int seconds)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    // Has to come first, or a time that was not reached would be shown as a huge number of days.
    if (seconds == kNever)
        text << "-";
    else if (seconds < 2 * kMinute)
        text << seconds << " s";
    else if (seconds < kHour)
        text << seconds / double{kMinute} << " min";
    else if (seconds < kDay)
        text << seconds / kHour << " h";
    else
        text << seconds / double{kDay} << " d";
    return text.str();
}

// The rows of the pacing chart in docs/balance.md.
void printChart(const Steps& steps)
{
    const auto printRow = [&](const std::string& name, PlanetId body) {
        std::cout << "| " << name;
        for (int level = 1; level <= kLastLevel; ++level)
            std::cout << " | " << readable(whenReaches(steps, body, level));
        std::cout << " |\n";
    };
    for (const PlanetId planet : Pro::planets())
        printRow(Pro::getPlanetName(planet.groupNo, planet.planetNo), planet);
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM; ++groupNo)
        printRow(Pro::getSpecialPlanetName(groupNo), {groupNo, kSpecialPlanetNo});
}

TEST(Balance, ASteadyPlayerMeetsEveryMilestoneInItsTime)
{
    const Steps steps = SimulatedPlayer::play(60);
    // A galaxy counts as open when its special body reaches level 1. The later milestones have a
    // lower limit too, so progress that becomes too quick also fails.
    const struct {
        const char* name;
        int measured;
        int earliest;
        int latest;
    } milestones[] = {
        {"first planet", whenAnyPlanetReaches(steps, 1), 0, 30},
        {"first level-up", whenAnyPlanetReaches(steps, 2), 0, 2 * kMinute},
        {"first alien", whenAnyPlanetReaches(steps, kAlienLevel), 0, 10 * kMinute},
        {"third planet", whenReaches(steps, {1, 3}, 1), 0, 15 * kMinute},
        {"galaxy 2 opens", whenReaches(steps, {2, kSpecialPlanetNo}, 1), 1 * kDay, 4 * kDay},
        {"galaxy 3 opens", whenReaches(steps, {3, kSpecialPlanetNo}, 1), 4 * kDay, 12 * kDay},
        {"the black hole opens", whenReaches(steps, {4, kSpecialPlanetNo}, 1), 12 * kDay, 21 * kDay},
        {"every planet at level 10", whenAllIsBuilt(steps), 24 * kDay, 40 * kDay},
        {"longest time in which nothing finishes", longestLull(steps), 0, 2 * kDay},
    };
    for (const auto& [name, measured, earliest, latest] : milestones) {
        // Printed before the checks, so the measured value can be read even when a limit is
        // missed.
        std::cout << "| " << name << " | " << readable(measured) << " |\n";
        EXPECT_GE(measured, earliest) << name;
        EXPECT_LE(measured, latest) << name;
    }
    printChart(steps);
}

TEST(Balance, AFewMinutesOfDiggingAreAlwaysWorthASkip)
{
    constexpr int kTapsPerSecond = 4;
    constexpr int kDigging = 5 * kMinute;
    // Five minutes at four taps a second are 1200 taps, divided by the taps needed for one crystal
    // and rounded down.
    constexpr int kCrystals = kDigging * kTapsPerSecond / DIGG_LIMIT_POINT;
    World world;
    const auto& mine = world.pro.getJewelMasta();

    EXPECT_EQ(mine.getLimitLv(), 10);
    // Even at mine level 1, the crystals from five minutes of digging must be worth at least fifty
    // minutes of waiting.
    EXPECT_GE(kCrystals * mine.getEffective(1), 10 * kDigging);
    // Stops one short of the limit because each pass also looks at the next level, which must be
    // strictly better.
    for (int level = 1; level < mine.getLimitLv(); ++level) {
        EXPECT_GT(mine.getMustExp(level), 0) << level;
        EXPECT_GT(mine.getEffective(level + 1), mine.getEffective(level)) << level;
    }
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        // At the mine's highest level the same five minutes must cover the whole last construction
        // of each planet.
        const double longest = world.pro.getPlanetMasta(groupNo, planetNo).getConstructTime(kLastLevel - 1);
        EXPECT_GE(kCrystals * mine.getEffective(mine.getLimitLv()), longest);
    }
}

}  // namespace
}  // namespace velmora::test
