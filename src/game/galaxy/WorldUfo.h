#pragma once

#include "engine/Plane.h"

namespace velmora {

// The UFO that crosses a galaxy world from right to left with a present. It hangs under the world object, so it goes
// along with every move of the view.
class WorldUfo {
public:
    WorldUfo(engine::Object3D& world, std::function<void()> onTap) : world_(world), onTap_(std::move(onTap)) {}

    // Starts the flight, anew if one is under way, unless it is too soon after launch or after the last present.
    void toAppearUFO();
    void ufo_loop();
    // None before its first flight; hidden between flights.
    const engine::Plane* plane() const { return plane_; }

private:
    void tapUFO();

    engine::Object3D& world_;
    std::function<void()> onTap_;
    engine::Plane* plane_ = nullptr;
    engine::Connection tap_;
};

}  // namespace velmora
