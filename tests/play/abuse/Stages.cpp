#include "play/abuse/Stages.h"

#include "data/Pro.h"
#include "data/Rules.h"

namespace velmora::test {
namespace {

// The mine's tutorial and the review invitation are still to come, and the mine's next level is a few taps away.
Save early()
{
    auto save = Save{}.tutorialDone().stars(20'000).crystals(5).set("digg_pt", DIGG_LIMIT_POINT - 5);
    return save.set("crystalExp", 2).planet(1, 1, 2).planet(1, 2, 1).buildingFor(1, 1, 0).exploringFor(1, 3, 0);
}

// The first galaxy is explored, so the second is about to open; the Sun has levels due and no alien has been met.
Save middle()
{
    auto save = Save{}.tutorialDone().mineTutorialDone().stars(5e9).crystals(3000);
    for (int planet = 1; planet <= Pro::GROUP_1_PLANET_NUM; ++planet)
        save.planet(1, planet, Pro::GROUP_1_PLANET_NUM + 1 - planet).fullStorage(1, planet);
    return save.specialLevel(1, 3).buildingFor(1, 2, 0).buildingFor(1, 8, 86'400);
}

Save complete()
{
    auto save = Save{}.wholeUniverse(10).stars(kStarCap - 1).crystals(kCrystalCap);
    for (const auto [galaxy, planet] : Pro::planets())
        save.fullStorage(galaxy, planet);
    return save.set("crystalLv", 99).set("last_existCrystals", engine::StoreValue::List{0, MAX_EXIST_NUM - 1, 0});
}

}  // namespace

Save saveAt(Stage stage)
{
    switch (stage) {
    case Stage::FirstStart: break;
    case Stage::Early: return early();
    case Stage::Middle: return middle();
    case Stage::Complete: return complete();
    }
    return {};
}

}  // namespace velmora::test
