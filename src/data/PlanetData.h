#pragma once

#include "data/Rules.h"
#include "data/SpPlanetTableData.h"

#include <array>

namespace velmora {

class Savedata;

// One planet or special planet as the screens see it: its master table joined with its saved state, and the stars that
// it has made since they were last collected. `Savedata` makes and ticks these objects. All but `getMyLevel` and
// `isMaxLv` answer as of the last reload, so whoever changes the saved state and reads at once calls `_reload` first.
class PlanetData {
public:
    // As a level argument: the level of the last reload.
    static constexpr int kPresentLevel = -1;

    PlanetData(const Savedata& savedata, const PlanetTableData& table);
    PlanetData(const PlanetData&) = delete;
    PlanetData& operator=(const PlanetData&) = delete;

    // The tick of every frame. An ordinary planet reloads on every fourth, a special planet never.
    void my_loop();
    void _reload();
    void calc_product();
    // An exploration keeps nothing here: `Savedata` works out its time from the stamp.
    void calc_construct() {}

    const PlanetTableData& getMyDataBase() const { return table_; }
    const std::string& getMyName() const { return table_.getName(); }
    int getMyGroup() const { return table_.getMyGroup(); }
    // A special planet answers the number of its galaxy.
    int getPlanetNo() const { return table_.getPlanetNo(); }
    // The planet number for screens and navigation, which is `kSpecialPlanetNo` for a special planet.
    int slotNo() const { return isSpecial() ? kSpecialPlanetNo : getPlanetNo(); }
    bool isSpecial() const { return specialTable_ != nullptr; }
    ExploreState getConstructedFlg() const { return exploreState_; }

    int getMyLevel() const;
    int getLimitLv() const { return table_.LIMIT_LV; }
    bool isMaxLv() const { return getMyLevel() >= getLimitLv(); }

    // The price and the seconds of the step to the next level. At level 0 that step is the exploration.
    double getUpgradeCost(int level = kPresentLevel) const { return table_.getUpgradeCost(rowOf(level)); }
    double getConstructTime(int level = kPresentLevel) const { return table_.getConstructTime(rowOf(level)); }
    double getProductLimit(int level = kPresentLevel) const { return table_.getMaxProduct(rowOf(level)); }
    int getDurationTime(int level = kPresentLevel) const { return table_.getDuration(rowOf(level)); }
    int getRingLv(int level = kPresentLevel) const { return table_.getRingLv(rowOf(level)); }
    int getAccessaryLv(int level = kPresentLevel) const { return table_.getAccessaryLv(rowOf(level)); }
    const std::string& getRankupTalk() const { return table_.getRankupTalk(level_); }
    // The multiplier of a special planet of that level; 1 below level 1 and for an ordinary planet.
    double getBairitsu(int level) const;
    // The same in whole percent, as the player reads it; without a level, that of its present one.
    int bonusPercent(int level) const { return toInt(getBairitsu(level) * 100); }
    int bonusPercent() const { return bonusPercent(getMyLevel()); }

    // The whole stars in the storage, before the galaxy's bonus.
    double getNowProduct() const { return nowProduct_; }
    bool isCompleted() const { return completed_; }
    // The time until the storage is full: in seconds, as hours, minutes and seconds, and as "00:00:00".
    int getNokoriSecond() const { return nokoriSecond_; }
    std::array<std::string, 3> getNokoriTime() const;
    std::string getNokoriTimeString() const;

private:
    int rowOf(int level) const { return level < 0 ? level_ : level; }

    const Savedata& savedata_;
    const PlanetTableData& table_;
    const SpPlanetTableData* specialTable_;

    int ticks_ = 0;
    int level_ = 0;
    ExploreState exploreState_ = ExploreState::Found;
    double lastTimeStamp_ = 0;

    double nowProduct_ = 0;
    bool completed_ = false;
    int nokoriSecond_ = 0;
};

}  // namespace velmora
