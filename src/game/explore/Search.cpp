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
    nokoriSec_ = savedata_.explorationSecondsLeft(planet_.getMyGroup(), planet_.getPlanetNo());
    if (isOver())
        boost_ = {};
}

void Search::boost_acceleration()
{
    const int groupNo = planet_.getMyGroup();
    const int planetNo = planet_.getPlanetNo();
    savedata_.setConstructStartTime(groupNo, planetNo,
                                    savedata_.getConstructStartTime(groupNo, planetNo) - boost_.milliseconds());
    hasUnsavedBoosts_ = true;
}

void Search::saveBoosts()
{
    if (std::exchange(hasUnsavedBoosts_, false))
        savedata_._save("shopScene/boost");
}

double Search::shareLeft() const
{
    const int length = std::max(1, toInt(planet_.getConstructTime(0)));
    return std::min(1.0, static_cast<double>(nokoriSec_) / length);
}

}  // namespace velmora
