/*
 * Finds planets relative to the one the observer is viewing, and keeps a single lock-on mark over
 * it. The viewed planet is read from the observer at each use and not stored here, so the answers
 * follow the observer at once. A tap enters through `toUpgrade`, which either changes the viewed
 * planet and moves the mark, or tries to finish an exploration. `play_loop` then copies the
 * planet's position to the mark at each step. The neighbour searches go by planet number and fall
 * back to the centre planet, which closes the ring.
 */
#include "game/galaxy/flat/FlatSelection.h"

#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/GalaxyHost.h"
#include "game/galaxy/PlanetLayer.h"
#include "game/galaxy/WorldObserver.h"
#include "game/galaxy/flat/FlatPlanets.h"
#include "system/Services.h"

namespace velmora {
namespace {

// Does nothing unless the state is Exploring and no seconds are left. The product time stamp
// becomes the moment of this call, not the moment the time ran out. Saving comes last so that both
// changes are in what is saved.
void finishExplorationIfDue(int groupNo, int planetNo, std::string_view caller)
{
    auto& save = savedata();
    // An exploration that has not begun has no time left either, but has not been paid for.
    if (save.getConstructedFlg(groupNo, planetNo) != ExploreState::Exploring ||
        save.explorationSecondsLeft(groupNo, planetNo) > 0)
        return;
    save.setConstructComplete(groupNo, planetNo);
    save.setProductLastTimeStamp(groupNo, planetNo, save.now());
    save.getPlanetData(groupNo, planetNo)->_reload();
    save._save(caller);
}

}  // namespace

FlatSelection::FlatSelection(PlanetLayer& layer, const FlatPlanets& planets)
    : layer_(layer), planets_(planets), mark_(engine::make<engine::Clip>("LockOnMC"))
{
    mark_->name = "lockonMC";
    mark_->touchable = false;
    layer_.addChild(mark_);
    disposeMarker();
}

BasePlanetMC* FlatSelection::viewed() const
{
    return myObserver ? myObserver->viewingPlanet() : nullptr;
}

bool FlatSelection::isHere(const BasePlanetMC* planet) const
{
    // A null planet is never here, so callers may pass `viewed()` without checking for an
    // observer.
    return planet && planet->parent() == &layer_;
}

void FlatSelection::setMarker(const BasePlanetMC* planet)
{
    if (!planet)
        return disposeMarker();
    if (!isHere(planet))
        return;
    // The brackets move, so the mark is sized by the still box that they enclose.
    const auto* detail = planets_.detailOf(planet);
    // With a target box 120 wide, a default size of 60 gives a scale of 0.5. A planet that has no
    // detail gives 0, which leaves nothing to see.
    mark_->setScale((detail ? detail->defaultSize : 0) / mark_->child("target").width());
    mark_->setPosition(planet->position());
    mark_->visible = true;
    mark_->restartAll();
    mark_->bringToFront();
}

void FlatSelection::disposeMarker()
{
    mark_->visible = false;
    mark_->stopAll();
}

void FlatSelection::play_loop()
{
    // While a planet of another layer is viewed, the mark stays where it last was.
    if (isHere(viewed()))
        mark_->setPosition(viewed()->position());
}

BasePlanetMC* FlatSelection::numbered(int planetNo) const
{
    // A special planet is passed over even if its number matches.
    for (const auto& detail : planets_.details()) {
        if (!detail.planet->isSpecial() && detail.planet->_id() == planetNo)
            return detail.planet.get();
    }
    return nullptr;
}

// Steps by `direction` until it meets a planet with a level. The first number that no planet has
// ends the search, and the centre planet is the answer. With planets 1 to 4, of which 2 and 3 have
// level 0, going up from 1 gives 4, and going up from 4 tries 5 and gives the centre.
BasePlanetMC* FlatSelection::neighbour(int planetNo, int direction) const
{
    while (auto* planet = numbered(planetNo += direction)) {
        if (planet->level() > 0)
            return planet;
    }
    return planets_.centerMC();
}

BasePlanetMC* FlatSelection::getNextPlanet() const
{
    const auto* from = viewed();
    if (!isHere(from))
        return nullptr;
    // The special planet counts as number 0, so the search upwards starts at 1.
    return neighbour(from->isSpecial() ? 0 : from->_id(), +1);
}

BasePlanetMC* FlatSelection::getPrevPlanet() const
{
    const auto* from = viewed();
    if (!from)
        return nullptr;
    return from->isSpecial() ? getMaxNoPlanet() : neighbour(from->_id(), -1);
}

BasePlanetMC* FlatSelection::getMaxNoPlanet() const
{
    // Counts down from the highest number a group can have, so unused numbers are skipped here,
    // while in `neighbour` they end the search.
    for (int planetNo = Savedata::ONE_GROUP_HAVE_NUM; planetNo >= 1; --planetNo) {
        if (auto* planet = numbered(planetNo); planet && planet->level() > 0)
            return planet;
    }
    return planets_.centerMC();
}

BasePlanetMC* FlatSelection::getMinNoPlanet() const
{
    return planets_.centerMC();
}

void FlatSelection::toUpgrade(BasePlanetMC* planet)
{
    if (!myObserver || !planet)
        return;
    playClick();
    // The same planet must be tapped again before its exploration can end. A second tap on a
    // special planet only makes the click sound.
    if (planet != viewed()) {
        myObserver->setViewingPlanet(planet);
        setMarker(planet);
    } else if (!planet->isSpecial()) {
        finishExplorationIfDue(planet->groupNo(), planet->_id(), layer_.name);
    }
}

void FlatSelection::_tap_decide() const
{
    if (const auto* planet = viewed())
        layer_.parentMC().toUpgradeScene(planet->groupNo(), planet->_id());
}

}  // namespace velmora
