/*
 * Joins the planets, the selection, the satellite and the UFO of one layer and passes the layer's
 * events on to them. `play_loop` steps them all, `_fukki` refreshes the planets' data and reveals
 * the satellite, and `_remove` takes down what was put on the layer. Planet data comes from the
 * save, so pictures and rewards go by the level held there.
 */
#include "game/galaxy/flat/FlatView.h"

#include "engine/Bitmap.h"
#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/PlanetLayer.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr double kUnplacedSmallScale = 0.2;
constexpr engine::ColorTransform kDimmed{.multiplier = {0.5F, 0.5F, 0.5F}};
constexpr double kSwingSeconds = 4;

}  // namespace

// The parts are given the parameter and not `layer_`, which is declared after them and is not yet
// bound while they are built. `selection` keeps a reference to `planets`, which must stay declared
// before it.
FlatView::FlatView(PlanetLayer& layer) : planets(layer), selection(layer, planets), ufo(layer), layer_(layer) {}

void FlatView::play_loop()
{
    planets.play_loop();
    voyager.play_loop();
    ufo.play_loop();
    // The mark copies the viewed planet's position, so the selection steps after the planets;
    // before them it could trail by a frame.
    selection.play_loop();
    synchroXYZ();
}

void FlatView::_fukki()
{
    voyager.show();
    for (const auto& detail : planets.details())
        detail.data->_reload();
    layer_.visibleDetails(visibleMemento);
    planets.kaihou_counting();
}

void FlatView::_remove()
{
    planets._remove();
    ufo.buttonEnabled(false);
}

PlanetData* FlatView::createPlanetData(int groupNo, int planetNo)
{
    return savedata().getPlanetData(groupNo, planetNo);
}

PlanetData& FlatView::createSpecialPlanetData(int groupNo)
{
    return savedata().getSpecialPlanetData(groupNo);
}

void FlatView::_loadBmp(const BasePlanetMC& planet, engine::Bitmap& bitmap, bool special) const
{
    // The data is looked up by the layer's number and the planet's own number in either case;
    // `special` only chooses which picture is taken.
    auto* data = createPlanetData(layer_.getLayerNo(), planet._id());
    if (!data)
        throw std::logic_error{planet.symbol() + " is not a planet of this layer's galaxy"};
    data->_reload();
    const int level = data->getMyLevel();
    bitmap.picture = special ? bitmapDataMaster().getMiniSpPlanet(data->getPlanetNo(), level)
                             : bitmapDataMaster().getMiniPlanet(data->getMyGroup(), data->getPlanetNo(), level);
    bitmap.anchor = engine::Box::kCentre;
    bitmap.setPosition({0, 0});
    // The colour is set in both cases, so a bitmap that is loaded again loses its dimming once the
    // planet has a level.
    bitmap.color = level < 1 ? kDimmed : engine::ColorTransform{};
}

void FlatView::auraFinish(AuraMC& aura)
{
    // An aura whose parent is not one of these planets gives nothing.
    if (const auto* detail = planets.detailOf(aura.parent())) {
        const double stars = detail->data->getProductLimit(detail->data->getMyLevel());
        layer_.parentMC().toGiftsTween(aura.child("myContainer"), stars);
    }
}

double FlatView::getSmallViewScale() const
{
    // 1 once a place has been set, whatever its depth, and 0.2 before that.
    return smallViewPoint_ ? 1 : kUnplacedSmallScale;
}

void FlatView::synchroXYZ()
{
    if (planets.centerMC())
        last_ = {layer_.position(), _z};
}

std::unique_ptr<engine::Tween> yurayuraTween(engine::Animatable& target, double degrees)
{
    const auto swing = [&](double from, double to) {
        return engine::Motion{target, kSwingSeconds}.between(engine::Property::Rotation, from, to);
    };
    // Four swings of 4 seconds make a cycle of 16. For 5 degrees it goes 0, -5, 0, 5, 0, and since
    // it ends where it began, the restart does not show. The callback holds the tween's plain
    // address, which stays the same when the `unique_ptr` is moved to the caller.
    auto tween = std::make_unique<engine::Tween>();
    tween->set(engine::Motion::serial({swing(0, -degrees), swing(-degrees, 0), swing(0, degrees), swing(degrees, 0)}),
               [sway = tween.get()] { sway->restart(); });
    return tween;
}

}  // namespace velmora
