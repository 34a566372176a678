#pragma once

#include "game/galaxy/flat/OrbitData.h"

#include <optional>

namespace engine {
class Container;
}

namespace velmora {

class BasePlanetMC;
class PlanetData;

// The planets of the flat view, which are children of its layer. It moves them along their orbits, keeps them in depth
// order, hides those that are not found yet, and looks after their status markers and orbit lines.
class FlatPlanets {
public:
    using Planet = std::shared_ptr<BasePlanetMC>;

    // What a planet has that stands for one of the saved game.
    struct Detail {
        Planet planet;
        PlanetData* data;
        double defaultSize;  // its width and its height
    };

    explicit FlatPlanets(engine::Container& layer);

    // False, with nothing changed, for a planet that is here already. One without an orbit becomes the centre planet.
    bool addPlanet(const Planet& planet, std::optional<OrbitData> orbit = {}, PlanetData* data = nullptr);
    // Gives the planet its data and its status marker, once.
    void addDetail(const Planet& planet, PlanetData& data);

    // In the order of registration.
    std::vector<BasePlanetMC*> getPlanetList() const;
    BasePlanetMC* centerMC() const { return centre_; }
    const std::vector<Detail>& details() const { return details_; }
    const Detail* detailOf(const engine::DisplayObject* planet) const;
    // The largest width and the largest height among the orbits.
    engine::Point maxOrbitalSize() const { return maxOrbitalSize_; }

    // The planets registered with data, and those of them that had a level at the last count.
    int getExistPlanetNum() const;
    int getKaihouNum() const { return withLevel_; }
    void kaihou_counting();

    // Draws the outline of an orbiting planet's path, for a layer's `drawOrbit`.
    void traceOrbit(const BasePlanetMC& planet);
    void disposeOrbit();
    engine::Container& orbitalLineContainer() const { return *lines_; }

    void play_loop();
    // Shows the marker of every planet whose storage is full.
    void reloadDetail();
    void _remove();

private:
    struct Body {
        Planet planet;
        std::optional<OrbitData> orbit;
        const PlanetData* data;
        engine::DisplayObject* orbitLine = nullptr;
    };

    Body* bodyOf(const BasePlanetMC& planet);
    void place(const Detail& detail);
    void sortDepth();

    engine::Container& layer_;
    std::shared_ptr<engine::Container> lines_;
    std::vector<Body> bodies_;
    std::vector<Detail> details_;
    BasePlanetMC* centre_ = nullptr;
    engine::Point maxOrbitalSize_{};
    int withLevel_ = 0;
};

}  // namespace velmora
