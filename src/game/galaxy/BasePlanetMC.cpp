/*
 * Builds the clip of one body from its symbol and keeps its pictures in step with the saved game.
 * Optional parts are looked up by path, and the code for a part does nothing where the symbol
 * lacks it. Levels are read afresh on each call and not stored, so after a level changes the
 * picture follows only once `image_reload` has run.
 */
#include "game/galaxy/BasePlanetMC.h"

#include "engine/Bitmap.h"
#include "game/galaxy/Sun.h"
#include "game/galaxy/WorldLayout.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr std::string_view kChain = "chainMC";
// The order matters: `animations_` is filled in it, and the solar system's world uses a flare's
// number as an index there. A part the symbol lacks leaves no gap, so later parts move up.
constexpr std::array<std::string_view, 4> kAnimations{"flare._flare1", "flare._flare2", "kanketsusenMC", kChain};

}  // namespace

std::shared_ptr<BasePlanetMC> BasePlanetMC::create(int groupNo, const BodyLayout& body)
{
    if (body.symbol == Sun::kSymbol)
        return engine::make<Sun>();
    return engine::make<BasePlanetMC>(body.symbol, groupNo, body.planetNo);
}

BasePlanetMC::BasePlanetMC(std::string_view symbol, int groupNo, int planetNo)
    : Clip(symbol), groupNo_(groupNo), planetNo_(planetNo), picture_(child<Container>("bmpContainer"))
{
    for (const auto path : kAnimations) {
        if (auto* animation = part(path))
            animations_.push_back(animation);
    }
    // The chain starts hidden and stopped; the saved level takes effect with the first
    // `image_reload`.
    accessary_reload(0);
}

bool BasePlanetMC::isSpecial() const
{
    return planetNo_ == kSpecialPlanetNo;
}

int BasePlanetMC::level() const
{
    return savedata().getPlanetLv(groupNo_, planetNo_);
}

int BasePlanetMC::ringLevel() const
{
    return savedata().getPlanetData(groupNo_, planetNo_)->getRingLv(level());
}

int BasePlanetMC::accessoryLevel() const
{
    return savedata().getPlanetData(groupNo_, planetNo_)->getAccessaryLv(level());
}

void BasePlanetMC::image_reload(int ringLevelInPlaceOfNone)
{
    planet_img_reload();
    ring_reload(ringLevelInPlaceOfNone);
    accessary_reload(accessoryLevel());
}

void BasePlanetMC::planet_img_reload()
{
    const auto& pictures = bitmapDataMaster();
    const int shownLevel = std::max(1, level());
    setBasePlanetBitmap(isSpecial() ? pictures.getMiniSpPlanet(groupNo_, shownLevel)
                                    : pictures.getMiniPlanet(groupNo_, planetNo_, shownLevel));
}

void BasePlanetMC::setBasePlanetBitmap(engine::Picture picture)
{
    showPicture(picture_, std::move(picture));
}

void BasePlanetMC::ring_reload(int ringLevelInPlaceOfNone)
{
    if (auto* ring = myRingContainer()) {
        // A ring level in the saved game wins over the argument. With 1 passed in, a planet at
        // ring level 0 shows ring 1, and one at ring level 2 shows ring 2.
        const int shownRing = ringLevel() > 0 ? ringLevel() : ringLevelInPlaceOfNone;
        showPicture(*ring, bitmapDataMaster().getMiniRing(groupNo_, planetNo_, shownRing));
    }
}

void BasePlanetMC::accessary_reload(int accessoryLevel)
{
    auto* chain = part(kChain);
    if (!chain)
        return;
    chain->visible = accessoryLevel > 0;
    if (chain->visible)
        chain->play();
    else
        chain->stop();
}

bool BasePlanetMC::ringLiesBehind() const
{
    const auto* ring = myRingContainer();
    // Children with a lower index are drawn first, so a ring with a lower index than the picture
    // lies behind it. A body without a ring gives false.
    return ring && childIndex(*ring) < childIndex(picture_);
}

engine::Clip& BasePlanetMC::getCompMC()
{
    if (!marker_)
        marker_ = engine::make<Clip>("CompMC");
    return *marker_;
}

void setBitmap(engine::Container& container, std::shared_ptr<engine::DisplayObject> bitmap)
{
    // Checked before the old children go, so a container keeps its picture when this throws.
    if (!bitmap)
        throw std::logic_error{"Bitmap == null"};
    container.removeChildren();
    container.addChild(std::move(bitmap));
}

void showPicture(engine::Container& container, engine::Picture picture)
{
    setBitmap(container, engine::make<engine::Bitmap>(std::move(picture), engine::Box::kCentre));
}

}  // namespace velmora
