#include "game/galaxy/PlanetLayer.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr auto kNotSupplied = "abstruct method!! please override";

}  // namespace

PlanetLayer::PlanetLayer(std::string_view symbol, GalaxyHost& parentMC, int layerNo)
    : Clip(symbol), parentMC_(parentMC), layerNo_(layerNo)
{
}

void PlanetLayer::_reloadImg()
{
    throw std::logic_error{kNotSupplied};
}

void PlanetLayer::other_loop()
{
    throw std::logic_error{kNotSupplied};
}

}  // namespace velmora
