/*
 * Keeps a pool of walker clips for the planet on screen and a stock of spares for its neighbours.
 * show rebuilds the pool only when the planet changes, drawing on the spares, and reveals as many
 * walkers as the level allows. expect then names the next symbols to stock, and makeSpares fills
 * the stock a few clips per frame. walker_loop moves the whole pool, hidden walkers included.
 */
#include "game/planet/Walkers.h"

#include "common/MyUtil.h"
#include "common/Utility.h"
#include "data/PlanetData.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "game/planet/WalkerPaths.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace velmora {
namespace {

using MyUtil::xGetRandom;

constexpr int kPoolSize = 20;
constexpr int kSparesPerFrame = 4;
constexpr int kWalkersPerLevel = 2;
// At their drawn size a full pool would hide the buildings on the rim.
constexpr double kWalkerScale = 0.8;

// Gives 72 different angles, 5 degrees apart. The pool takes the first 20 after the shuffle, so no
// two walkers start at the same place on a path.
std::vector<int> shuffledStartAngles()
{
    constexpr int kSpacing = 5;
    std::vector<int> angles;
    for (int angle = 0; angle < 360; angle += kSpacing)
        angles.push_back(angle);
    return Utility::shuffle(std::move(angles));
}

// Half of them stand still, and the others go at up to half a degree a frame.
double randomSpeed()
{
    constexpr int kSteps = 50;
    if (xGetRandom(1, 2) == 1)
        return 0;
    const int draw = xGetRandom(1, kSteps);
    // Folds the draw at its middle: 10 and 40 both give 0.2, 25 gives the top speed of 0.5, and 50
    // gives 0.
    return std::min(draw, kSteps - draw) / static_cast<double>(kSteps);
}

}  // namespace

void Walkers::show(const PlanetData& planet)
{
    container_.visible = rankupStateOf(planet) == RankupState::None;
    // Planets are compared by address. A refresh of the same planet keeps the clips and their
    // angles, and only the number on view may grow.
    if (home_ != &planet)
        setAliens(planet);
    if (isAlienAnnounced(planet))
        setViewAliens(kWalkersPerLevel * planet.getMyLevel());
}

void Walkers::setAliens(const PlanetData& planet)
{
    home_ = &planet;
    hasJustStepped_ = true;
    shape_ = shapeOf(planet);
    container_.removeChildren();
    walkers_.clear();

    const auto angles = shuffledStartAngles();
    const auto symbol = walkerSymbol(planet);
    for (const int angle : std::span{angles}.first(std::min<std::size_t>(kPoolSize, angles.size()))) {
        const auto clip = takeWalker(symbol);
        // All walkers start hidden, since the aliens may not have been announced; setViewAliens
        // reveals them.
        clip->visible = false;
        clip->setScale(kWalkerScale);
        clip->rotation = angle;
        clip->gotoAndStop(xGetRandom(1, clip->totalFrames()));
        container_.addChild(clip);
        walkers_.push_back({clip, randomSpeed(), xGetRandom(1, 2)});
    }
}

// Moves a spare out of the stock, so that a clip has one place at a time, and makes a new one when
// the stock has none.
std::shared_ptr<engine::Clip> Walkers::takeWalker(const std::string& symbol)
{
    const auto spares = spares_.find(symbol);
    if (spares == spares_.end() || spares->second.empty())
        return engine::runtime().library().create(symbol);
    auto clip = std::move(spares->second.back());
    spares->second.pop_back();
    return clip;
}

void Walkers::expect(std::initializer_list<const PlanetData*> planets)
{
    expected_.clear();
    for (const auto* planet : planets) {
        if (planet && planet != home_)
            expected_.push_back(walkerSymbol(*planet));
    }
    // Spares of symbols no longer expected are dropped, so the stock holds those of the current
    // neighbours at most.
    std::erase_if(spares_,
                  [&](const auto& spares) { return std::ranges::find(expected_, spares.first) == expected_.end(); });
}

void Walkers::makeSpares()
{
    // The frame that steps to a planet has done enough.
    if (std::exchange(hasJustStepped_, false))
        return;
    // The count runs on across the symbols, so the limit of 4 is for the whole call. A full stock
    // of 20 for one symbol takes five calls.
    for (int made = 0; const auto& symbol : expected_) {
        auto& spares = spares_[symbol];
        for (; std::ssize(spares) < kPoolSize; ++made) {
            if (made == kSparesPerFrame)
                return;
            // Stopped on frame 1, as a clip just made would be before it is placed.
            auto& clip = spares.emplace_back(engine::runtime().library().create(symbol));
            clip->stop();
        }
    }
}

// Level 3 shows 6 walkers, and from level 10 the whole pool of 20 is out. It only reveals; hiding
// is left to a new pool or to the container.
void Walkers::setViewAliens(int count)
{
    for (const auto& walker : std::span{walkers_}.first(std::min<std::size_t>(count, walkers_.size()))) {
        walker.clip->visible = true;
        walker.clip->play();
    }
    // Places the walkers at once, so that none appears at the container's origin first.
    walker_loop();
}

void Walkers::walker_loop()
{
    for (const auto& walker : walkers_) {
        walker.clip->setPosition(placeOf(walker));
        // Keeps the angle between -180 and 180: 179.8 plus 0.5 becomes -179.7.
        walker.clip->rotation = std::remainder(walker.clip->rotation + walker.mySpeed, 360);
    }
}

engine::Point Walkers::placeOf(const Walker& walker) const
{
    // An upright walker stands at the top of its path.
    const int angle = static_cast<int>(walker.clip->rotation - 90 + walker.mySpeed);
    switch (shape_) {
    case PlanetShape::Twins: return getTwinsPositionByRotation(angle, walker.twinsNo);
    case PlanetShape::BlackHole: return getBlackholePositionByRotation(angle);
    case PlanetShape::Disc: break;
    }
    return getPositionByRotation(angle);
}

}  // namespace velmora
