/*
 * Writes the time left for a construction and the crystal price of skipping it, and offers the
 * skip button only while there is something to skip.
 */
#include "game/planet/SkipBox.h"

#include "data/Moves.h"
#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {

SkipBox::SkipBox(engine::Clip& box)
    : FadingBox(box), skip_done_btn_(box.child<engine::Clip>("skip_done_btn")),
      skipRp_(box.child<engine::TextField>("time_txt")), costRp_(skip_done_btn_.child<engine::TextField>("cost_txt"))
{
}

void SkipBox::skip_menu_reload(const PlanetData& planet)
{
    const int nokori = savedata().rankupSecondsLeft(planet.getMyGroup(), planet.getPlanetNo());
    // Price and time come from the same reading of the seconds left, so the two agree.
    cost_crystal_ = moves::skipPrice(savedata(), nokori);
    const auto price = "×" + std::to_string(cost_crystal_) + "개";
    costRp_.replace({{"VVV", priceMarkup(price, cost_crystal_ <= savedata().crystal())}});
    skipRp_.replaceTime(nokori);
    skip_done_btn_.visible = rankupStateOf(planet) == RankupState::Building && nokori > 0;
}

bool SkipBox::tick()
{
    // The counter wraps to 0, which makes the result true once in every kFramesPerTick calls.
    rn_n_cnt_ = (rn_n_cnt_ + 1) % kFramesPerTick;
    return rn_n_cnt_ == 0;
}

}  // namespace velmora
