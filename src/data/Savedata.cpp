/*
 * Holds the saved state in memory and answers from it for planets, timers, the mine and the
 * player's flags. `_load` reads the state and then recomputes the bonuses and the average storage
 * cap; `_save` writes, flushes and loads again, so these derived values follow each save. Planet
 * objects are made when first asked for and are kept from then on. `play_loop` ticks them, notes
 * the seconds left of running constructions and turns those that have run out to Finished.
 */
#include "data/Savedata.h"

#include "engine/Ports.h"
#include "engine/Store.h"

#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

// The black hole's galaxy, which counts and multiplies all the others.
constexpr int kLastGalaxy = Pro::GROUP_NUM;

// Throws std::out_of_range for a number outside the arrays, but lets the unused entry 0 pass.
auto& at(auto& perPlanet, int groupNo, int planetNo)
{
    return perPlanet.at(groupNo).at(planetNo);
}

bool isGalaxy(int groupNo)
{
    return groupNo >= 1 && groupNo <= Pro::GROUP_NUM;
}

bool isSlot(int groupNo, int planetNo)
{
    return isGalaxy(groupNo) && planetNo >= 1 && planetNo <= Pro::ONE_GROUP_HAVE_NUM;
}

}  // namespace

// The first state needs `now()`, so `clock_` must stay declared ahead of `state_`. The kept
// reference to the jewel table holds because Pro never moves a parsed table.
Savedata::Savedata(Pro& pro, engine::Store& store, const engine::Clock& clock)
    : pro_(pro), store_(store), clock_(clock), jewelMasta_(pro.getJewelMasta()), state_(SaveState::firstStart(now()))
{
    state_.writeAbsentKeys(store_);
}

void Savedata::_load()
{
    state_ = SaveState::read(store_, pro_, now());
    calcBonuses();
    // Has to follow `calcBonuses`, since the average includes the bonuses.
    calcCreateMAXProduct();
}

void Savedata::_save(std::string_view /*calleeName*/)
{
    state_.write(store_);
    store_.flush();
    // Reading back applies the clamps of SaveState::read to what the setters let through, such as
    // a planet level above its table's last.
    _load();
}

void Savedata::play_loop()
{
    forEachPlanetData(&PlanetData::my_loop);

    const double moment = now();
    // Starts again from zeros each time, so a planet that is no longer under construction keeps no
    // old seconds.
    auto& remaining = nokoriRankupSeconds_.emplace(PerPlanet<int>{});
    bool finished = false;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        // Loading makes the object of each planet that has a level, by way of the average storage
        // cap. A planet without an object is passed over.
        if (!at(planetDatas_, groupNo, planetNo) || getRankupFlg(groupNo, planetNo) != RankupState::Building)
            continue;
        const int seconds = rankupSecondsLeft(groupNo, planetNo, moment);
        at(remaining, groupNo, planetNo) = seconds;
        if (seconds == 0) {
            // Leaving Building keeps the next frame from saving again for the same construction.
            setRankupFlg(groupNo, planetNo, RankupState::Finished);
            finished = true;
        }
    }
    if (finished)
        _save("auto_save...rankup_statusChanged");
}

double Savedata::now() const
{
    return static_cast<double>(clock_.now());
}

void Savedata::setMoney(double stars)
{
    // Not-a-number is dropped because std::clamp would let it through.
    if (!std::isnan(stars))
        state_.money = std::clamp(stars, 0.0, kStarCap);
}

void Savedata::setCrystal(int crystals)
{
    state_.crystal = std::clamp(crystals, 0, kCrystalCap);
}

PlanetData* Savedata::getPlanetData(int groupNo, int planetNo)
{
    if (planetNo == kSpecialPlanetNo)
        return &getSpecialPlanetData(groupNo);
    // Checked before Pro is asked, because Pro reads numbers beyond the last as the last and would
    // answer with another planet's table.
    if (!isSlot(groupNo, planetNo))
        return nullptr;

    auto& planet = at(planetDatas_, groupNo, planetNo);
    if (!planet) {
        try {
            // When this throws, the slot stays empty, and the next request tries again.
            planet = std::make_unique<PlanetData>(*this, pro_.getPlanetMasta(groupNo, planetNo));
        } catch (const std::runtime_error&) {
            return nullptr;  // a slot without a master table holds no planet
        }
    }
    return planet.get();
}

PlanetData& Savedata::getSpecialPlanetData(int groupNo)
{
    // Throws for a number beyond the last galaxy, where `getPlanetData` gives null for ordinary
    // planets.
    auto& planet = spPlanetDatas_.at(groupNo);
    if (!planet)
        planet = std::make_unique<PlanetData>(*this, pro_.getSpecialPlanetMasta(groupNo));
    return *planet;
}

PlanetData* Savedata::getNextPlanetData(int groupNo, int planetNo)
{
    return neighbour(groupNo, planetNo, +1);
}

PlanetData* Savedata::getPrevPlanetData(int groupNo, int planetNo)
{
    return neighbour(groupNo, planetNo, -1);
}

PlanetData* Savedata::neighbour(int groupNo, int planetNo, int direction)
{
    // The slots form a ring in which the special planet takes place 0.
    constexpr int kPlaces = ONE_GROUP_HAVE_NUM + 1;
    // The special planet's number is no slot, so it starts at place 0, as does any other number
    // outside the slots.
    int place = isSlot(groupNo, planetNo) ? planetNo : 0;
    // The last of the 11 steps comes back to the start, so a body that alone has a level is its
    // own neighbour.
    for (int step = 0; step < kPlaces; ++step) {
        // Adding kPlaces keeps the sum from going negative: back from place 0 is (0 - 1 + 11) % 11
        // = 10.
        place = (place + direction + kPlaces) % kPlaces;
        const int candidate = place == 0 ? kSpecialPlanetNo : place;
        if (getPlanetLv(groupNo, candidate) > 0)
            return getPlanetData(groupNo, candidate);
    }
    return nullptr;
}

void Savedata::ptDatas_reload()
{
    forEachPlanetData(&PlanetData::_reload);
}

// Visits only the objects that exist already and makes none.
void Savedata::forEachPlanetData(void (PlanetData::*step)())
{
    const auto stepAll = [step](const auto& planets) {
        for (const auto& planet : planets) {
            if (planet)
                std::invoke(step, *planet);
        }
    };
    std::ranges::for_each(planetDatas_, stepAll);
    stepAll(spPlanetDatas_);
}

int Savedata::getPlanetLv(int groupNo, int planetNo) const
{
    // With an unknown galaxy the special number falls through to the last line and gives 0 instead
    // of throwing.
    if (planetNo == kSpecialPlanetNo && isGalaxy(groupNo))
        return getSpPlanetLv(groupNo);
    return isSlot(groupNo, planetNo) ? at(state_.planetLvs, groupNo, planetNo) : 0;
}

// Unlike the getter, this throws for `kSpecialPlanetNo`. The level is not clamped before the next
// load.
void Savedata::setPlanetLv(int groupNo, int planetNo, int level)
{
    at(state_.planetLvs, groupNo, planetNo) = level;
}

int Savedata::getCategolySumLv(int groupNo) const
{
    int sum = 0;
    for (const PlanetId planet : Pro::planets()) {
        if (planet.groupNo == groupNo || groupNo == kLastGalaxy)
            sum += getPlanetLv(planet.groupNo, planet.planetNo);
    }
    return sum;
}

int Savedata::calcSpPlanetLv(int groupNo)
{
    const int sum = getCategolySumLv(groupNo);
    int level = getSpecialPlanetData(groupNo).getLimitLv();
    // Walks down from the highest level to the first whose need is met. If levels 1 to 3 needed
    // 10, 25 and 45, a sum of 30 would stop at 2. A level with a need of 0 counts as met.
    while (level > 0 && sum < Pro::getSpLvMustExp(groupNo, level))
        --level;
    return level;
}

double Savedata::getProductLastTimeStamp(int groupNo, int planetNo) const
{
    return at(state_.planetProductTimeStamp, groupNo, planetNo);
}

void Savedata::setProductLastTimeStamp(int groupNo, int planetNo, double stamp)
{
    at(state_.planetProductTimeStamp, groupNo, planetNo) = stamp;
}

void Savedata::calcBonuses()
{
    for (int groupNo = 1; groupNo <= GROUP_NUM; ++groupNo)
        groupBonus_[groupNo] = getSpecialPlanetData(groupNo).getBairitsu(getSpPlanetLv(groupNo));
    // Runs after all plain bonuses are set and leaves out the last galaxy, which would otherwise
    // multiply itself. Plain bonuses of 1.5 here and 2 for the last galaxy give 3.
    for (int groupNo = 1; groupNo < kLastGalaxy; ++groupNo)
        groupBonus_[groupNo] *= groupBonus_[kLastGalaxy];
}

void Savedata::calcCreateMAXProduct()
{
    double sum = 0;
    int count = 0;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (const int level = getPlanetLv(groupNo, planetNo); level >= 1) {
            // A level above 0 survives reading only where the planet's table could be parsed, so
            // there is a planet to ask.
            sum += getPlanetData(groupNo, planetNo)->getProductLimit(level) * getBonus(groupNo);
            ++count;
        }
    }
    averageProduct_ = count > 0 ? std::floor(sum / count) : 0;
}

ExploreState Savedata::getConstructedFlg(int groupNo, int planetNo) const
{
    // Comes before the array access, so `kSpecialPlanetNo` gives NoPlanet instead of throwing.
    if (planetNo > Pro::getExistGroupLimit(groupNo))
        return ExploreState::NoPlanet;
    return at(state_.planetConstructedFlg, groupNo, planetNo);
}

double Savedata::getConstructStartTime(int groupNo, int planetNo) const
{
    return at(state_.planetConstructStartTime, groupNo, planetNo);
}

void Savedata::setConstructStartTime(int groupNo, int planetNo, double stamp)
{
    at(state_.planetConstructStartTime, groupNo, planetNo) = stamp;
    auto& state = at(state_.planetConstructedFlg, groupNo, planetNo);
    // Relies on the order of the enum's values: NotBegun rises to Exploring, while Found stays
    // Found.
    state = std::max(state, ExploreState::Exploring);
}

void Savedata::setConstructComplete(int groupNo, int planetNo)
{
    at(state_.planetConstructedFlg, groupNo, planetNo) = ExploreState::Found;
}

int Savedata::explorationSecondsLeft(int groupNo, int planetNo) const
{
    // Entry 0 of the construction times is the exploration; level-ups use the entry of the
    // planet's level.
    const double length = pro_.getPlanetMasta(groupNo, planetNo).getConstructTime(0);
    return secondsLeft(length, getConstructStartTime(groupNo, planetNo), now());
}

RankupState Savedata::getRankupFlg(int groupNo, int planetNo) const
{
    return at(state_.planetRankupStatFlg, groupNo, planetNo);
}

void Savedata::setRankupFlg(int groupNo, int planetNo, RankupState state)
{
    at(state_.planetRankupStatFlg, groupNo, planetNo) = state;
}

double Savedata::getRankupTimeStamp(int groupNo, int planetNo) const
{
    return at(state_.planetRankupStatTimeStamp, groupNo, planetNo);
}

void Savedata::setRankupTimeStamp(int groupNo, int planetNo, double stamp)
{
    at(state_.planetRankupStatTimeStamp, groupNo, planetNo) = stamp;
}

int Savedata::rankupSecondsLeft(int groupNo, int planetNo) const
{
    return rankupSecondsLeft(groupNo, planetNo, now());
}

int Savedata::rankupSecondsLeft(int groupNo, int planetNo, double now) const
{
    // The length follows the current level, so once the level changes, the same stamp is measured
    // against another length.
    const double length = pro_.getPlanetMasta(groupNo, planetNo).getConstructTime(getPlanetLv(groupNo, planetNo));
    return secondsLeft(length, getRankupTimeStamp(groupNo, planetNo), now);
}

int Savedata::getNokoriRankupSecond(int groupNo, int planetNo)
{
    if (getRankupFlg(groupNo, planetNo) != RankupState::Building)
        return 0;
    // Before the first frame there are no noted seconds. This runs a whole step, which may also
    // finish constructions and save.
    if (!nokoriRankupSeconds_)
        play_loop();
    return at(*nokoriRankupSeconds_, groupNo, planetNo);
}

int Savedata::getCreateAllCompleteTime()
{
    // The timers run side by side, so the longest one decides; without any, the answer is 0.
    int longest = 0;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (auto* planet = getPlanetLv(groupNo, planetNo) >= 1 ? getPlanetData(groupNo, planetNo) : nullptr) {
            planet->_reload();
            longest = std::max(longest, planet->getNokoriSecond());
        }
    }
    return longest;
}

int Savedata::getConstructCompleteTime() const
{
    int longest = 0;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (getConstructedFlg(groupNo, planetNo) == ExploreState::Exploring)
            longest = std::max(longest, explorationSecondsLeft(groupNo, planetNo));
    }
    return longest;
}

// Goes by the clock and not by the seconds noted in the last `play_loop`.
int Savedata::getRankupCompleteTime() const
{
    int longest = 0;
    for (const auto [groupNo, planetNo] : Pro::planets()) {
        if (getPlanetLv(groupNo, planetNo) >= 1 && getRankupFlg(groupNo, planetNo) == RankupState::Building)
            longest = std::max(longest, rankupSecondsLeft(groupNo, planetNo));
    }
    return longest;
}

bool Savedata::getNotifiedLivingAlien(int groupNo, int planetNo) const
{
    return at(state_.livingAlienNotifyFlg, groupNo, planetNo);
}

void Savedata::setNotifiedLivingAlien(int groupNo, int planetNo)
{
    at(state_.livingAlienNotifyFlg, groupNo, planetNo) = true;
}

bool Savedata::getGroupKaihouFlg(int groupNo) const
{
    // The range check must come first, since this indexing is unchecked.
    return isGalaxy(groupNo) && state_.group_kaihouFlgs[groupNo];
}

void Savedata::setDiamondLv(int level)
{
    state_.crystalLv = std::max(1, std::min(level, jewelMasta_.getLimitLv()));
}

bool Savedata::checkDiamondLvUP()
{
    const int level = getDiamondLv();
    // Read before the level rises, because the need depends on it. With a need of 50, an
    // experience of 70 leaves 20 for the next level.
    const int need = getMustDiamondExp(level);
    if (!hasNextDiamondLv(level) || getDiamondExp() < need)
        return false;
    setDiamondLv(level + 1);
    setDiamondExp(getDiamondExp() - need);
    return true;
}

void Savedata::toTutorialFinish()
{
    state_.tutorialFinishFlg = true;
    // This key is not part of the state, so it goes straight to the store and reaches the disk
    // with the flush in `_save`.
    store_.set("op", 1);
    // Emitted before the save, so whatever listeners change in the saved game is written with it.
    onTutorialFinished.emit();
    _save("savedata/tutorial_finish");
}

void Savedata::saikutsuTutorialEnd()
{
    // The exchange sets the flag and gives its old value, so a repeated call saves nothing.
    if (!std::exchange(state_.saikutsuTutorialFlg, true))
        _save("saikutsuTutorialEnd");
}

bool Savedata::willReviewYudo() const
{
    return store_.integer("review") <= 0 && store_.integer("rev_yudoFlg") <= 0;
}

void Savedata::yudoEnd()
{
    flushFlag("rev_yudoFlg");
}

void Savedata::gameClear()
{
    cleared_ = true;
    flushFlag("ed_playFlg");
}

// Progress waiting in `state_` is not written here and still needs a `_save`.
void Savedata::flushFlag(std::string_view key)
{
    store_.set(key, 1);
    store_.flush();
}

}  // namespace velmora
