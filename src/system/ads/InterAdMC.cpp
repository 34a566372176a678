/*
 * Fills the interstitial with a speaker and a line of talk. The base class calls `shown` at the
 * end of each `_start`, so the speaker is picked anew every time, even if the window is already
 * open.
 */
#include "system/ads/InterAdMC.h"

#include "common/Utility.h"
#include "data/Savedata.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "system/Main.h"

namespace velmora {
namespace {

// Until the player has met an alien, the Sun's stands in.
PlanetId pickSpeaker(const Savedata& savedata)
{
    // Each alien met is listed once, a galaxy's special one under `kSpecialPlanetNo`. Galaxies and
    // planets count from 1.
    std::vector<PlanetId> met;
    for (int galaxy = 1; galaxy <= Savedata::GROUP_NUM; ++galaxy) {
        for (int planet = 1; planet <= Pro::getExistGroupLimit(galaxy); ++planet) {
            if (savedata.getNotifiedLivingAlien(galaxy, planet))
                met.push_back({galaxy, planet});
        }
        if (savedata.getNotifiedLivingAlienSpecial(galaxy))
            met.push_back({galaxy, kSpecialPlanetNo});
    }
    return met.empty() ? PlanetId{1, kSpecialPlanetNo} : met[Utility::randomIndex(met.size())];
}

}  // namespace

InterAdMC::InterAdMC(Main& main, AdManager& adManager)
    : BaseInterAdMC("InterAdMC", main, adManager), charContainer_(child<Container>("_window.charContainer")),
      talk_txt_(child<engine::TextField>("_window.talk_txt"))
{
    // The figure must not catch touches.
    charContainer_.touchable = false;
    charContainer_.removeChildren();
}

void InterAdMC::toTalky()
{
    const auto [galaxy, planet] = pickSpeaker(*main_.savedata);
    // Special aliens have their own set of figures, chosen by galaxy alone.
    setCharactor(planet == kSpecialPlanetNo ? Pro::getSpWalkerMcClass(galaxy) : Pro::getWalkerMcClass(galaxy, planet));
    talk_txt_.setText(main_.savedata->getPlanetData(galaxy, planet)->getMyDataBase().getInterAdTalk());
}

void InterAdMC::setCharactor(std::string_view walker)
{
    // Without this, the speakers of earlier showings would pile up.
    charContainer_.removeChildren();
    charContainer_.addChild(engine::runtime().library().create(walker));
}

}  // namespace velmora
