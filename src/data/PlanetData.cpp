/*
 * Works out what a planet has produced from the time stamp of its last emptying, not by adding up
 * per frame, so that time without ticks counts as well. _reload copies the saved state and
 * calc_product derives the figures from it; my_loop repeats this on every fourth tick for ordinary
 * planets.
 */
#include "data/PlanetData.h"

#include "common/MyUtil.h"
#include "common/Utility.h"
#include "data/Savedata.h"

#include <cmath>

namespace velmora {

PlanetData::PlanetData(const Savedata& savedata, const PlanetTableData& table)
    : savedata_(savedata), table_(table), specialTable_(dynamic_cast<const SpPlanetTableData*>(&table))
{
    _reload();
}

void PlanetData::my_loop()
{
    constexpr int kTicksPerReload = 4;
    ticks_ = (ticks_ + 1) % kTicksPerReload;
    if (ticks_ == 0 && !isSpecial())
        _reload();
}

void PlanetData::_reload()
{
    level_ = getMyLevel();
    if (!isSpecial()) {
        exploreState_ = savedata_.getConstructedFlg(getMyGroup(), getPlanetNo());
        lastTimeStamp_ = savedata_.getProductLastTimeStamp(getMyGroup(), getPlanetNo());
    }
    calc_product();
}

void PlanetData::calc_product()
{
    // Returning here leaves the earlier figures in place, which are 0 in a new object.
    if (isSpecial() || level_ < 1 || exploreState_ != ExploreState::Found)
        return;

    const double now = savedata_.now();
    // A clock that was set back makes nothing, rather than a debt.
    const double elapsed = std::max(0.0, now - lastTimeStamp_);
    const double cap = getProductLimit();
    // A cap of 100 over 50 seconds gives 24 after 12,300 milliseconds. fmin passes over
    // not-a-number, so a duration of 0 with no time elapsed reads as full.
    nowProduct_ = std::fmin(std::floor(cap * elapsed / (getDurationTime() * 1000.0)), cap);
    completed_ = nowProduct_ >= cap;
    nokoriSecond_ = secondsLeft(getDurationTime(), lastTimeStamp_, now);
}

int PlanetData::getMyLevel() const
{
    // slotNo keeps a special planet's level apart from that of the ordinary planet whose number
    // equals its galaxy's.
    return savedata_.getPlanetLv(getMyGroup(), slotNo());
}

double PlanetData::getBairitsu(int level) const
{
    return specialTable_ && level >= 1 ? specialTable_->getBonus(level) : 1;
}

std::array<std::string, 3> PlanetData::getNokoriTime() const
{
    return MyUtil::secToArray(nokoriSecond_);
}

std::string PlanetData::getNokoriTimeString() const
{
    return Utility::getTimeString(nokoriSecond_);
}

}  // namespace velmora
