/*
 * Works out the time left from the clock and the saved start time on every frame, rather than
 * counting down. Fuel is burnt before the clock is read, so a boost already counts in its own
 * frame.
 */
#include "game/explore/Search.h"

#include "data/Savedata.h"

#include <algorithm>
#include <utility>

namespace velmora {

void Search::search_loop()
{
    boost_ = tank_.boost_loop();
    if (boost_.level > 0 && !isOver())
        boost_acceleration();
    nokori_sec_reload();
    if (isOver())
        boost_ = {};
}

void Search::boost_acceleration()
{
    savedata_.setConstructStartTime(planet_.getMyGroup(), planet_.getPlanetNo(), startTime() - boost_.milliseconds());
    hasUnsavedBoosts_ = true;
}

// Unlike the game's other timers this one rounds down: the last fraction of a second is not waited for.
void Search::nokori_sec_reload()
{
    // With a length of 60 seconds and 12,500 milliseconds gone, 47.5 is left and 47 is kept; an
    // overdue search gives 0.
    nokoriSec_ = std::max(0, toInt(lengthInSeconds() - (savedata_.now() - startTime()) / 1000));
}

void Search::saveBoosts()
{
    // Clearing the flag makes a second call free until another boost comes.
    if (std::exchange(hasUnsavedBoosts_, false))
        savedata_._save("shopScene/boost");
}

double Search::shareLeft() const
{
    // A length of 0 is divided as 1, which avoids a division by zero.
    return std::min(1.0, static_cast<double>(nokoriSec_) / std::max(1, lengthInSeconds()));
}

int Search::lengthInSeconds() const
{
    return toInt(planet_.getConstructTime(0));
}

double Search::startTime() const
{
    return savedata_.getConstructStartTime(planet_.getMyGroup(), planet_.getPlanetNo());
}

}  // namespace velmora
