#pragma once

#include "engine/Clip.h"
#include "game/galaxy/flat/OrbitData.h"

#include <optional>

namespace velmora {

// The one satellite of the flat view, which hangs beside the planet that carries it. It stays hidden until the layer is
// next returned to.
class Voyager {
public:
    void setVoyager(engine::Container& planet);
    void show();
    // Keeps it behind the planet while it is above the planet's middle, and in front otherwise.
    void play_loop();

    // Both are none until a planet carries it.
    engine::Clip* satellite() const { return satellite_.get(); }
    const std::optional<OrbitData>& orbit() const { return orbit_; }

private:
    std::shared_ptr<engine::Clip> satellite_;
    std::optional<OrbitData> orbit_;
};

}  // namespace velmora
