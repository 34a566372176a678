/*
 * Walks the bodies of a running game and asks the lookups for the pictures of levels, rings,
 * aliens and the sky. They go through expectNew(), which fails on a missing picture and on one
 * already in seen_. Since gtest builds a new fixture for each test, repeats are found within a
 * test, not between tests. Symbols are checked by name or by building them.
 */
#include "Bodies.h"
#include "engine/Library.h"
#include "game/galaxy/BasePlanetMC.h"
#include "game/galaxy/WorldLayout.h"
#include "game/planet/PlanetLookup.h"
#include "play/support/Game.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::test {
namespace {

// The lookups answer a number beyond what is drawn with the nearest picture, so a missing one shows as a repeat.
class ShippedPictures : public testing::Test {
protected:
    void expectNew(const engine::Picture& picture, std::string_view what)
    {
        // A failed ASSERT leaves this helper, not the test, so the caller goes on with its next
        // picture.
        ASSERT_TRUE(picture) << what;
        EXPECT_TRUE(seen_.insert(picture).second) << what << " is another's picture";
    }

    Game game_{Save{}.wholeUniverse(1)};
    const engine::Library& library_ = game_.runtime().library();
    const BitmapDataMaster& pictures_ = bitmapDataMaster();

private:
    std::set<engine::Picture> seen_;
};

TEST_F(ShippedPictures, EveryLevelOfEveryBodyHasItsOwnPicturesAndItsAccessory)
{
    int accessories = 0;
    for (auto* body : allBodies()) {
        const int galaxy = body->getMyGroup();
        for (int level = 1; level <= body->getLimitLv(); ++level) {
            SCOPED_TRACE(body->getMyName() + " at level " + std::to_string(level));
            expectNew(planetPicture(*body, level), "the large one");
            expectNew(body->isSpecial() ? pictures_.getMiniSpPlanet(galaxy, level)
                                        : pictures_.getMiniPlanet(galaxy, body->getPlanetNo(), level),
                      "the small one");
            // accessorySymbol() is given no level, so the body has to stand at this one first.
            setLevel(*body, level);
            if (const auto accessory = accessorySymbol(*body); !accessory.empty()) {
                EXPECT_TRUE(library_.hasSymbol(accessory)) << accessory;
                ++accessories;
            }
        }
    }
    // Without this the test would also pass if no accessory had been found at all.
    EXPECT_GT(accessories, 0);
}

TEST_F(ShippedPictures, ThePlanetsWithRoomForARingHaveEveryRingOfTheirTablesAndTheFirstAndTenth)
{
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy) {
        for (const auto& layout : WorldLayout::of(galaxy).bodies) {
            SCOPED_TRACE(layout.symbol);
            const auto& body = *savedata().getPlanetData(galaxy, layout.planetNo);
            std::set<int> ringLevels;
            // The set asks for a ring once even if several levels share it; otherwise expectNew()
            // would report the ring as its own repeat. Levels that give 0, 1, 1 and 3 leave 1 and
            // 3 once the 0, which stands for no ring, is erased.
            for (int level = 0; level <= body.getLimitLv(); ++level)
                ringLevels.insert(body.getRingLv(level));
            ringLevels.erase(0);
            ASSERT_EQ(BasePlanetMC::create(galaxy, layout)->myRingContainer() != nullptr, !ringLevels.empty());
            if (ringLevels.empty())
                continue;

            // Added after the check for emptiness, which they would defeat. A planet with the
            // rings 1 and 3 is then checked for 1, 3 and 10.
            ringLevels.insert({1, 10});
            for (const int ringLevel : ringLevels) {
                SCOPED_TRACE(ringLevel);
                expectNew(pictures_.getRing(galaxy, layout.planetNo, ringLevel), "the large ring");
                expectNew(pictures_.getMiniRing(galaxy, layout.planetNo, ringLevel), "the small ring");
            }
        }
    }
}

TEST_F(ShippedPictures, EveryBodyHasItsOwnAlienAndWalker)
{
    std::set<std::string> walkers;
    for (const auto* body : allBodies()) {
        SCOPED_TRACE(body->getMyName());
        expectNew(alienPicture(*body), "the calm alien");
        expectNew(alienEmotionPicture(*body), "the moved alien");
        EXPECT_GT(library_.create(walkerSymbol(*body))->totalFrames(), 1);
        EXPECT_TRUE(walkers.insert(walkerSymbol(*body)).second);
    }
}

TEST_F(ShippedPictures, TheSkyHasItsOrbitsAndItsDust)
{
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        expectNew(pictures_.getOrbitLineTop(number), "the far half of the orbits");
        expectNew(pictures_.getOrbitLineBottom(number), "the near half of the orbits");
        expectNew(pictures_.getStardust(number), "the dust");
        if (number <= 5)
            expectNew(pictures_.getShootingStarImg(number), "the shooting star");
    }
    expectNew(library_.findPicture("SNS"), "the picture of a share");
}

TEST_F(ShippedPictures, EverySymbolCanBeMade)
{
    // A symbol that throws is reported by name, and the loop goes on to the next.
    for (const auto& symbol : library_.symbolNames())
        EXPECT_NO_THROW(library_.create(symbol)) << symbol;
}

}  // namespace
}  // namespace velmora::test
