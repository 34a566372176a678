#pragma once

#include "engine/Object3D.h"
#include "engine/Tween.h"

namespace velmora {

class WorldPlanet;
struct WorldLayout;

// The moves of the view in a galaxy world. The real camera stands still: centring, following, diving, dragging and
// pinching all move the world object. The world decides when a move may begin.
class WorldCamera {
public:
    WorldCamera(engine::Object3D& world, const WorldLayout& layout) : world_(world), layout_(layout) {}

    bool isMoving() const { return move_.isPlaying(); }
    // No move is under way or settling, and no dive waits to be taken back.
    bool isAtRest() const { return state_ == State::Rest; }
    bool isAtDefaultPosition() const;
    // Where the world must stand for the planet to be in the middle.
    engine::Vector3 getCameraPosition(const WorldPlanet& planet) const;

    // Ends whatever is under way and puts the world at its default place at once.
    void reset();
    // Goes on following the planet afterwards.
    void centreOn(const WorldPlanet& planet);
    void returnToDefault(std::function<void()> onArrival);
    void diveInto(const WorldPlanet& planet);
    void resetDive();
    // `reach` is the radius of the world's widest orbit.
    void drag(engine::Point step, double reach);
    void pinch(double factor, double reach);

    // The step of every frame. Tells whether a centring or a return has come to rest in this one.
    bool play_loop();

private:
    enum class State { Rest, Moving, Diving };

    engine::Motion motionTo(engine::Vector3 position, double seconds) const;

    engine::Object3D& world_;
    const WorldLayout& layout_;
    engine::Tween move_;
    State state_ = State::Rest;
    int settledFrames_ = 0;
    const WorldPlanet* followed_ = nullptr;
};

}  // namespace velmora
