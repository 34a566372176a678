/*
 * Fills the dialog with the alien's name, attribute, first words and picture, then opens it. The
 * OK button marks the alien as announced, saves the game and starts the closing, while _remove
 * takes the listener off again.
 */
#include "game/planet/Living_pop.h"

#include "engine/TextField.h"
#include "game/planet/Alien_Model.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {

Living_pop::Living_pop() : Dialog("Living_pop"), ok_btn_(child("_dialog.ok_btn"))
{
    useAd(ad_feed1(), "_dialog._feed", "_dialog._feedWaku",
          {{"_dialog._detail", {0, 54}}, {"_dialog._talkyBox", {0, -54}}, {"_dialog.midashiMC", {0, -153}}});
}

void Living_pop::_start(const PlanetData& planet)
{
    // The handler keeps a reference to the planet, so the planet must outlive the listener.
    myClickManager().addEventListener(ok_btn_, [this, &planet] { _ok_btn(planet); });
    fill(planet);
    show(notifyClose_);
    playOpening();
}

void Living_pop::fill(const PlanetData& planet)
{
    using engine::TextField;
    const auto& table = planet.getMyDataBase();
    child<TextField>("_dialog._detail.name_txt").setText(table.getAlienName());
    child<TextField>("_dialog._detail.detail_txt").setText(table.getAlienAttribute());
    child<TextField>("_dialog._talkyBox.hitokoto_txt").setText(table.getLivingFirstTalk());
    child<Alien_Model>("_dialog._talkyBox.alienMC").setPicture(alienPicture(planet));
}

void Living_pop::_ok_btn(const PlanetData& planet)
{
    if (!isOpen())
        return;
    playClick();
    // The mark has to be set before the save, or the saved game would lack it.
    setAlienAnnounced(planet);
    savedata()._save("living_pop");
    _stop();
}

void Living_pop::_remove()
{
    myClickManager().removeEventListener(ok_btn_);
    stop();
}

}  // namespace velmora
