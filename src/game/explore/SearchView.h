#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/TextField.h"

namespace velmora {

class PlanetData;
class Search;

// What the cockpit shows of a running exploration: the planet that grows out of the dark, the time left, the fuel gauge
// and the boost button.
class SearchView {
public:
    // `speedLines` lies outside the view, behind the cockpit, and has a frame for every gear.
    SearchView(engine::Clip& search_interface, engine::Clip& speedLines);

    // `onBoost` is called for every release of the boost button.
    void open(const PlanetData& planet, std::function<void()> onBoost);
    void show(const Search& search);
    void stop();

private:
    void boost_gauge_reload(double fullness);
    void showPlanet(double shareLeft);
    void nokori_timer_reload(int nokoriSec);
    void showArrival();

    engine::Clip& view_;
    engine::Clip& speedLines_;
    engine::Clip& gearMC_;
    engine::Clip& buttonMC_;
    engine::Clip& marker_;
    engine::Clip& searchBmpContainer_;
    engine::Bitmap& picture_;
    engine::TextField& time_txt_;
    engine::DisplayObject& masker_;
    engine::Clip& suimenMC_;
    double boost_gauge_height_;
};

}  // namespace velmora
