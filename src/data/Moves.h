#pragma once

#include "data/Savedata.h"

// The moves of the game: the steps that change several values of the saved game together. The screens make them, and so
// does the simulated player on which the tables are tuned. None of them saves, and each leaves the object of the planet
// that it changed reloaded.
namespace velmora::moves {

// An amount of a planet's table or storage as the player sees and gets it: times the galaxy's bonus, rounded down.
double withBonus(const Savedata& savedata, int groupNo, double amount);
// Empties the storage, as of the planet's last reload, into the player's stars and gives the amount.
double collect(Savedata& savedata, PlanetData& planet);

// The planet that is being explored, or else the next one to explore in the galaxies that the player has found.
PlanetData* planetToExplore(Savedata& savedata);
// Pays and starts the timer; false, with nothing changed, when the stars do not suffice.
bool startExploration(Savedata& savedata, PlanetData& planet);
// The planet is found, at level 1 and with an empty storage.
void finishExploration(Savedata& savedata, PlanetData& planet);

// Whether the planet is found, has a next level, is not under construction, and the stars held cover the price.
bool canStartRankup(const Savedata& savedata, const PlanetData& planet);
// Pays and starts the construction; false, with nothing changed, unless `canStartRankup`.
bool startRankup(Savedata& savedata, PlanetData& planet);
// The crystals that skip so many seconds of a construction at the mine's present level.
int skipPrice(const Savedata& savedata, int seconds);
// The planet rises by one level and starts with an empty storage.
void finishRankup(Savedata& savedata, PlanetData& planet);

// Raises the special planet to the level that it has earned, and tells whether that is a higher one.
bool raiseSpecialPlanet(Savedata& savedata, int groupNo);
// Opens the lowest closed galaxy whose predecessor has all its planets found, and tells whether there was one.
bool openNextGalaxy(Savedata& savedata);

}  // namespace velmora::moves
