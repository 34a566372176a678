#pragma once

#include "game/galaxy/PlanetLayer.h"
#include "game/galaxy/PointerTravel.h"
#include "game/galaxy/WorldObserver.h"

#include <map>

namespace velmora {

class GalaxyWorldBase;

// The bird's-eye layer: shows one galaxy at a time as a 3D world, each made on first use. It runs the fades into a
// galaxy, out to the overview and down to a planet, turns drags and pinches into moves of the world, and rolls the dice
// for the UFO.
class FukanLayer : public PlanetLayer, private WorldObserver {
public:
    enum class Transition { Idle, FadeIn, Leave, Dive };

    explicit FukanLayer(GalaxyHost& parentMC);

    // Showing the galaxy that is already shown only returns it to its default view, unless `sameReset` is false.
    void setView(int groupNo) { setView3D(groupNo); }
    void setView3D(int groupNo, bool sameReset = true);
    // Makes the galaxy's world, if it has not been made, without showing it: that takes a frame of its own.
    void prepareWorld(int groupNo);
    // Starts the galaxy's world anew and centres the planet, which keeps its crumb for as long as it stays selected.
    void toSetDirectPlanet(int groupNo, int planetNo);
    // Brings the pictures of every world in line with the saved game.
    void image_reload();

    // These five do nothing while `isDiving`.
    void toNextPlanet();
    void toPrevPlanet();
    void toCameraDefaultPosition();
    void toMiniLayer();
    // Tells whether the dive into the viewed planet has begun.
    bool gotoPlanet();

    void play_loop() override;
    void _stop();
    void _taiki();
    void _fukki() override;
    void _reloadImg() override {}

    Transition myLoopFlg() const { return transition_; }
    bool isIdle() const { return transition_ == Transition::Idle; }
    // From the start of a dive until `_fukki`.
    bool isDiving() const { return divePlanetNo_.has_value(); }
    // The galaxy shown; 0 for none.
    int viewLayerNo() const { return viewLayerNo_; }
    GalaxyWorldBase* getWorld() const { return worldOf(viewLayerNo_); }
    // Whether a world is shown that has been dragged, pinched or centred away from its default place.
    bool isAwayFromDefault() const;
    BasePlanetMC* viewingPlanet() const override { return viewingPlanet_; }

private:
    void setViewingPlanet(BasePlanetMC* planet) override;
    void cameraMoveEnd(const GalaxyWorldBase& world, engine::Point fromCentre) override;
    void toDiveFadeout() override;
    GalaxyHost& host() const override { return parentMC(); }

    GalaxyWorldBase* worldOf(int groupNo) const;
    GalaxyWorldBase* steerableWorld() const { return isDiving() ? nullptr : getWorld(); }
    void startWorld(int groupNo);
    void beginTransition(Transition transition);
    void transition_loop();
    void finishTransition();
    void pointerEvent(const engine::PointerEvent& event);
    void move_loop();
    void world_loop();

    engine::Clip& galaxyBackdrop_;
    engine::DisplayObject& cover_;
    std::map<int, std::shared_ptr<GalaxyWorldBase>> worlds_;
    int viewLayerNo_ = 0;
    int lastStartedNo_ = 0;
    BasePlanetMC* viewingPlanet_ = nullptr;
    int crumbPlanetNo_ = 0;

    Transition transition_ = Transition::Idle;
    int transitionFrames_ = 0;
    std::optional<int> divePlanetNo_;

    PointerTravel drag_;
    std::optional<double> pendingZoom_;
    int framesSinceUfoRoll_ = 0;
    engine::Connection pointer_;
};

}  // namespace velmora
