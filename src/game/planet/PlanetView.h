#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace velmora {

class PlanetData;

// The planet itself as its screen shows it: its galaxy's sky, its name and level, its picture with ring and accessory,
// and the building site while a level is under construction.
class PlanetView {
public:
    explicit PlanetView(engine::Clip& scene);

    void show(const PlanetData& planet);

private:
    void setPicture(const PlanetData& planet);
    void setAccesary(const PlanetData& planet);
    void setRing(const PlanetData& planet);

    engine::Clip& scene_;
    engine::Bitmap& planetBmp_;
    const std::shared_ptr<engine::Bitmap> ringBmp_;
    engine::Clip& accessoryContainer_;
    std::string accessorySymbol_;
};

}  // namespace velmora
