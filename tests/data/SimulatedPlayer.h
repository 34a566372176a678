#pragma once

#include "Fixtures.h"

namespace velmora::test {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

// A steady player on the game's own rules and tables. It plays the first 15 minutes and then five visits a day of five
// minutes. Every 10 s it applies what has finished, collects everything and buys the cheapest thing on offer for as
// long as it can. It uses no crystals, fuel or presents.
class SimulatedPlayer {
public:
    // A body has reached a level; level 1 of a special planet is the opening of its galaxy.
    struct Step {
        int second;
        PlanetId body;
        int level;
    };

    // The steps in their order, until every planet is at its last level or the days are over.
    static std::vector<Step> play(int days);

private:
    void visit(int start, int length);
    void applyWhatHasFinished();
    void followTheGalaxies();
    void collectEverything();
    bool buyTheCheapest();
    std::vector<PlanetData*> idlePlanets();
    bool done();
    void record(const PlanetData& body);

    World world_;
    Savedata& game_ = world_.launch();
    int second_ = 0;
    std::vector<Step> steps_;
};

}  // namespace velmora::test
