#pragma once

#include "data/PlanetData.h"
#include "data/SaveState.h"
#include "engine/Signal.h"

namespace engine {
class Clock;
}

namespace velmora {

// The saved game, through which every screen reads and changes the player's progress. A change lives in memory until
// the next `_save`, unless its operation says otherwise. Time stamps are Unix milliseconds. The steps that change
// several values at once (collecting, buying, finishing) are in data/Moves.h.
class Savedata {
public:
    static constexpr int GROUP_NUM = Pro::GROUP_NUM;
    static constexpr int ONE_GROUP_HAVE_NUM = Pro::ONE_GROUP_HAVE_NUM;

    // Gives the keys that the store lacks their first values, without flushing. The owner calls `_load` next.
    Savedata(Pro& pro, engine::Store& store, const engine::Clock& clock);
    Savedata(const Savedata&) = delete;
    Savedata& operator=(const Savedata&) = delete;

    void _load();
    // Writes everything, flushes and loads again. The name only tells a reader of the code who saves.
    void _save(std::string_view calleeName = {});
    // The step of every frame: ticks the planet objects, and saves once if constructions have run out.
    void play_loop();
    // The wall clock, as a time stamp.
    double now() const;

    // Stars and crystals, which the setters keep between 0 and their caps.
    double money() const { return state_.money; }
    void setMoney(double stars);
    int crystal() const { return state_.crystal; }
    void setCrystal(int crystals);

    // Planet objects, which live as long as the saved game. Those that answer a pointer take `kSpecialPlanetNo` too,
    // and give none for a planet that does not exist. Next and previous go round the bodies that have a level.
    PlanetData* getPlanetData(int groupNo, int planetNo);
    PlanetData& getSpecialPlanetData(int groupNo);
    PlanetData* getNextPlanetData(int groupNo, int planetNo);
    PlanetData* getPrevPlanetData(int groupNo, int planetNo);
    void ptDatas_reload();

    // Levels. `getPlanetLv` takes `kSpecialPlanetNo` too, and gives 0 for numbers beyond the slots.
    int getPlanetLv(int groupNo, int planetNo) const;
    void setPlanetLv(int groupNo, int planetNo, int level);
    int getSpPlanetLv(int groupNo) const { return state_.sp_planetLvs.at(groupNo); }
    void setSpPlanetLv(int groupNo, int level) { state_.sp_planetLvs.at(groupNo) = level; }
    // The sum of the galaxy's planet levels; the last galaxy counts those of all.
    int getCategolySumLv(int groupNo) const;
    // The level that the special planet has earned, which may be above the stored one.
    int calcSpPlanetLv(int groupNo);

    // Production. The bonus and the average change only with a load or a save.
    double getProductLastTimeStamp(int groupNo, int planetNo) const;
    void setProductLastTimeStamp(int groupNo, int planetNo, double stamp);
    double getBonus(int groupNo) const { return groupBonus_.at(groupNo); }
    // The average storage cap of the planets that have a level, with their bonuses.
    double getMaxProduct() const { return averageProduct_; }

    // Exploration. Setting the start also begins an exploration that has not begun.
    ExploreState getConstructedFlg(int groupNo, int planetNo) const;
    double getConstructStartTime(int groupNo, int planetNo) const;
    void setConstructStartTime(int groupNo, int planetNo, double stamp);
    void setConstructComplete(int groupNo, int planetNo);
    // By the clock at this moment, whatever the state.
    int explorationSecondsLeft(int groupNo, int planetNo) const;

    // Level-up construction. A stamp of 0 makes it run out.
    RankupState getRankupFlg(int groupNo, int planetNo) const;
    void setRankupFlg(int groupNo, int planetNo, RankupState state);
    double getRankupTimeStamp(int groupNo, int planetNo) const;
    void setRankupTimeStamp(int groupNo, int planetNo, double stamp);
    // By the clock at this moment, whatever the state.
    int rankupSecondsLeft(int groupNo, int planetNo) const;
    // As of the last `play_loop`; 0 unless the planet is under construction.
    int getNokoriRankupSecond(int groupNo, int planetNo);

    // The seconds until every storage is full, every exploration has ended and every construction has ended.
    int getCreateAllCompleteTime();
    int getConstructCompleteTime() const;
    int getRankupCompleteTime() const;

    // What the player has been shown.
    bool getNotifiedLivingAlien(int groupNo, int planetNo) const;
    void setNotifiedLivingAlien(int groupNo, int planetNo);
    bool getNotifiedLivingAlienSpecial(int groupNo) const { return state_.livingAlienSpNotifyFlg.at(groupNo); }
    void setNotifiedLivingAlienSpecial(int groupNo) { state_.livingAlienSpNotifyFlg.at(groupNo) = true; }
    bool getFindGalaxyFlg(int groupNo) const { return state_.findGalaxyFlgs.at(groupNo); }
    void setFindGalaxyFlg(int groupNo, bool found) { state_.findGalaxyFlgs.at(groupNo) = found; }
    bool getGroupKaihouFlg(int groupNo) const;
    void setGroupKaihouFlg(int groupNo, bool open) { state_.group_kaihouFlgs.at(groupNo) = open; }

    // The mine.
    int getDiamondLv() const { return state_.crystalLv; }
    void setDiamondLv(int level);
    bool hasNextDiamondLv(int level) const { return level < jewelMasta_.getLimitLv(); }
    // Takes one level if the experience covers it, and tells whether it did.
    bool checkDiamondLvUP();
    int getDiamondExp() const { return state_.crystalExp; }
    void setDiamondExp(int experience) { state_.crystalExp = std::max(0, experience); }
    int getMustDiamondExp(int level) const { return jewelMasta_.getMustExp(level); }
    // The seconds of construction that one crystal skips.
    int getDiamondEffective(int level) const { return jewelMasta_.getEffective(level); }
    int getDiggPt() const { return state_.digg_pt; }
    void setDiggPt(int points) { state_.digg_pt = std::max(0, points); }
    // The jewels that lie on the floor, by kind.
    const JewelCounts& getLastExistCrystalCategoly() const { return state_.last_existCrystals; }
    void setLastExistCrystals(const JewelCounts& counts) { state_.last_existCrystals = counts; }
    double getLastCrstalReflactionTime() const { return state_.last_reflactionTime; }
    void setLastCrystalReflactionTime(double stamp) { state_.last_reflactionTime = stamp; }

    // Tutorials, the review invitation and the ending. The four operations that end one reach the disk at once.
    bool getTutorialFinishFlg() const { return state_.tutorialFinishFlg; }
    void toTutorialFinish();
    bool getSaikutsuTutorialFlg() const { return state_.saikutsuTutorialFlg; }
    void saikutsuTutorialEnd();
    bool willReviewYudo() const;
    void yudoEnd();
    // Whether `gameClear` has run since launch.
    bool isGameCleared() const { return cleared_; }
    void gameClear();

    // The opening tutorial has ended, for the first time or in a replay.
    engine::Signal<> onTutorialFinished;

private:
    int rankupSecondsLeft(int groupNo, int planetNo, double now) const;
    void calcBonuses();
    void calcCreateMAXProduct();
    void forEachPlanetData(void (PlanetData::*step)());
    PlanetData* neighbour(int groupNo, int planetNo, int direction);
    void flushFlag(std::string_view key);

    Pro& pro_;
    engine::Store& store_;
    const engine::Clock& clock_;
    const JewelMasta& jewelMasta_;

    SaveState state_;
    bool cleared_ = false;

    PerPlanet<std::unique_ptr<PlanetData>> planetDatas_;
    PerGalaxy<std::unique_ptr<PlanetData>> spPlanetDatas_;
    PerGalaxy<double> groupBonus_{0, 1, 1, 1, 1};
    double averageProduct_ = 0;
    std::optional<PerPlanet<int>> nokoriRankupSeconds_;
};

}  // namespace velmora
