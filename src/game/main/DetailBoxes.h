#pragma once

#include "common/TextReplace.h"
#include "data/Pro.h"
#include "engine/Clip.h"

namespace velmora {

class PlanetData;

// The two boxes that describe the centred planet: one for a planet's storage or construction, one for a special
// planet's bonus. At most one of them shows.
class DetailBoxes {
public:
    explicit DetailBoxes(const engine::Container& scene);

    void listen(std::function<void()> onPlanetBox, std::function<void()> onSpecialBox);
    // Fills the planet's box and leaves it shown or hidden as it is. A 0 for either number hides both boxes.
    void detail_reload(int groupNo, int planetNo);
    void refresh() { detail_reload(planet_.groupNo, planet_.planetNo); }
    void setVisible(bool shown);
    void hidePlanetBox() { detailBox_.visible = false; }
    void place(engine::Point onStage, int planetNo);

private:
    void fillSpecial(const PlanetData& planet);
    void fillOrdinary(const PlanetData& planet);
    void showTime(int seconds);

    engine::Clip& detailBox_;
    engine::Clip& sp_detail_box_;
    TextReplace timeRp_;
    PlanetId planet_;
};

}  // namespace velmora
