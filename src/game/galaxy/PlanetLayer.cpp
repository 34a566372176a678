/*
 * Passes the scene's hooks on to a flat view that flatView() makes on demand. play_loop() and
 * end_of_view() do nothing without one, whereas _fukki() makes it.
 */
#include "game/galaxy/PlanetLayer.h"

#include "game/galaxy/flat/FlatView.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr auto kNotSupplied = "abstruct method!! please override";

}  // namespace

PlanetLayer::PlanetLayer(std::string_view symbol, GalaxyHost& parentMC, int layerNo)
    : Clip(symbol), parentMC_(parentMC), layerNo_(layerNo)
{
}

// Defined here because the header only declares FlatView, which unique_ptr must know in full to
// delete.
PlanetLayer::~PlanetLayer() = default;

FlatView& PlanetLayer::flatView()
{
    if (!flatView_)
        flatView_ = std::make_unique<FlatView>(*this);
    return *flatView_;
}

void PlanetLayer::play_loop()
{
    if (flatView_)
        flatView_->play_loop();
}

void PlanetLayer::_fukki()
{
    flatView()._fukki();
}

void PlanetLayer::end_of_view()
{
    if (flatView_)
        flatView_->ufo.hide();
}

void PlanetLayer::_remove()
{
    // flatView_ is already empty while the view is being removed.
    if (const auto view = std::move(flatView_))
        view->_remove();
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
