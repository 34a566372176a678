#pragma once

#include "engine/Tween.h"
#include "game/galaxy/flat/FlatPlanets.h"
#include "game/galaxy/flat/FlatSelection.h"
#include "game/galaxy/flat/FlatUfo.h"
#include "game/galaxy/flat/Voyager.h"
#include "game/planet/AuraMC.h"

namespace engine {
class Bitmap;
}

namespace velmora {

// A galaxy seen flat: planets on tilted ellipses round a centre planet at the layer's origin, with a lock-on mark, a
// satellite and a UFO. Any `PlanetLayer` can have one, but no screen shows it: the bird's-eye layer has its 3D worlds.
class FlatView final : public AuraMC::Owner {
public:
    explicit FlatView(PlanetLayer& layer);

    FlatPlanets planets;
    FlatSelection selection;
    FlatUfo ufo;
    Voyager voyager;
    // What `_fukki` passes to the layer's `visibleDetails`.
    bool visibleMemento = false;
    // The layer's depth.
    double _z = 0;

    void play_loop();
    void _fukki();
    // Takes the markers and orbit lines off the layer and ends the UFO's taps.
    void _remove();

    static PlanetData* createPlanetData(int groupNo, int planetNo);
    static PlanetData& createSpecialPlanetData(int groupNo);
    // Gives the bitmap the planet's small picture, centred on the origin, and dimmed while the planet has no level.
    void _loadBmp(const BasePlanetMC& planet, engine::Bitmap& bitmap, bool special = false) const;
    // An aura on one of the planets has faded: the player gets as many stars as that planet's storage holds.
    void auraFinish(AuraMC& aura) override;

    // The layer's place and scale when it is shown small among others.
    void setSmallViewProperty(double x, double y, double z) { smallViewPoint_ = engine::Vector3{x, y, z}; }
    std::optional<engine::Vector3> getSmallViewPoint() const { return smallViewPoint_; }
    double getSmallViewScale() const;
    // Remembers the layer's place and depth in `last`, once there is a centre planet.
    void synchroXYZ();
    engine::Vector3 last() const { return last_; }

private:
    PlanetLayer& layer_;
    std::optional<engine::Vector3> smallViewPoint_;
    engine::Vector3 last_{};
};

// An endless sway, so many degrees to the left and then to the right. It waits for its `play`.
std::unique_ptr<engine::Tween> yurayuraTween(engine::Animatable& target, double degrees);

}  // namespace velmora
