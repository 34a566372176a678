/*
 * Plays the game by itself and notes when each body reaches each level. play() walks through the
 * days and hands each visit to visit(), which moves the clock on in steps and at each one applies,
 * follows, collects and buys in that order. The helpers work on one launched game and pass what
 * they reach to record(), which stamps it with the current second and saves.
 */
#include "SimulatedPlayer.h"

#include "data/Moves.h"

namespace velmora::test {

std::vector<SimulatedPlayer::Step> SimulatedPlayer::play(int days)
{
    SimulatedPlayer player;
    player.record(player.game_.getSpecialPlanetData(1));
    // done() is asked once a day, so the day on which the last planet is finished is still played
    // to its end.
    for (int day = 0; day < days && !player.done(); ++day) {
        for (const int hour : {0, 4, 7, 11, 14}) {
            const int start = day * kDay + hour * kHour;
            // Only the very first visit starts at second 0 and lasts 900 s; the one at hour 4 of
            // day 1 starts at 100800 and lasts 300 s.
            player.visit(start, (start == 0 ? 15 : 5) * kMinute);
        }
    }
    return player.steps_;
}

void SimulatedPlayer::visit(int start, int length)
{
    constexpr int kSecondsPerTurn = 10;
    for (int second = start; second <= start + length; second += kSecondsPerTurn) {
        // Waits for the difference to the last step and notes the new second, so the gap between
        // visits passes too: from 900 to 14400 the world waits 13500 s.
        world_.wait(second - std::exchange(second_, second));
        game_.play_loop();
        applyWhatHasFinished();
        followTheGalaxies();
        collectEverything();
        while (buyTheCheapest()) {
        }
    }
}

void SimulatedPlayer::applyWhatHasFinished()
{
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        auto& planet = *game_.getPlanetData(groupNo, planetNo);
        const bool exploring = game_.getConstructedFlg(groupNo, planetNo) == ExploreState::Exploring;
        if (exploring && game_.explorationSecondsLeft(groupNo, planetNo) == 0)
            moves::finishExploration(game_, planet);
        else if (game_.getRankupFlg(groupNo, planetNo) == RankupState::Finished)
            moves::finishRankup(game_, planet);
        else
            continue;
        record(planet);
    }
}

void SimulatedPlayer::followTheGalaxies()
{
    moves::openNextGalaxy(game_);
    // Stops at the first group whose special planet is still at level 0.
    for (int groupNo = 1; groupNo <= Pro::GROUP_NUM && game_.getSpPlanetLv(groupNo) >= 1; ++groupNo) {
        if (!game_.getFindGalaxyFlg(groupNo)) {
            game_.setFindGalaxyFlg(groupNo, true);
            record(game_.getSpecialPlanetData(groupNo));
        }
        if (moves::raiseSpecialPlanet(game_, groupNo))
            record(game_.getSpecialPlanetData(groupNo));
    }
}

void SimulatedPlayer::collectEverything()
{
    for (auto* planet : idlePlanets()) {
        planet->_reload();
        moves::collect(game_, *planet);
    }
}

bool SimulatedPlayer::buyTheCheapest()
{
    auto offers = idlePlanets();
    std::erase_if(offers, [](const auto* planet) { return planet->isMaxLv(); });
    // There may be no planet to explore, or its exploration may have begun already; neither is an
    // offer.
    if (auto* next = moves::planetToExplore(game_); next && next->getConstructedFlg() == ExploreState::NotBegun)
        offers.push_back(next);
    if (offers.empty())
        return false;

    // min needs at least one offer, hence the return above; at equal cost the earlier offer wins.
    auto& cheapest = *std::ranges::min(offers, {}, [](const auto* planet) { return planet->getUpgradeCost(); });
    // idlePlanets() gives levels from 1 up, so level 0 can only be the planet to explore.
    return cheapest.getMyLevel() == 0 ? moves::startExploration(game_, cheapest) : moves::startRankup(game_, cheapest);
}

// A planet under construction offers neither its stars nor a level-up.
std::vector<PlanetData*> SimulatedPlayer::idlePlanets()
{
    std::vector<PlanetData*> planets;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (game_.getPlanetLv(groupNo, planetNo) >= 1 && game_.getRankupFlg(groupNo, planetNo) == RankupState::None)
            planets.push_back(game_.getPlanetData(groupNo, planetNo));
    }
    return planets;
}

bool SimulatedPlayer::done()
{
    return std::ranges::all_of(Pro::planets(),
                               [&](PlanetId id) { return game_.getPlanetData(id.groupNo, id.planetNo)->isMaxLv(); });
}

// Saves as the screens do after every step, which brings the bonuses up to date.
void SimulatedPlayer::record(const PlanetData& body)
{
    steps_.push_back({second_, {body.getMyGroup(), body.slotNo()}, body.getMyLevel()});
    game_._save();
}

}  // namespace velmora::test
