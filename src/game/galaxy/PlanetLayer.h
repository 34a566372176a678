#pragma once

#include "engine/Clip.h"

namespace velmora {

class BasePlanetMC;
class GalaxyHost;

// The base of a layer of the main scene that shows planets. It holds the link to that scene and the hooks by which a
// layer takes part in the scene's frames and returns.
class PlanetLayer : public engine::Clip {
public:
    PlanetLayer(std::string_view symbol, GalaxyHost& parentMC, int layerNo);

    GalaxyHost& parentMC() const { return parentMC_; }
    int getLayerNo() const { return layerNo_; }

    virtual void play_loop() {}
    // The scene that covered the main scene has gone.
    virtual void _fukki() {}
    virtual void end_of_view() {}

    // Both throw unless a layer supplies them.
    virtual void _reloadImg();
    virtual void other_loop();

    virtual void _init() {}
    virtual void addEvLayer() {}
    virtual void setAccesary() {}
    virtual void setAllTapArea() {}
    virtual void reloadStar() {}
    virtual void visibleDetails(bool /*shown*/) {}
    virtual BasePlanetMC* getInstanceByNo(int /*planetNo*/) const { return nullptr; }

private:
    GalaxyHost& parentMC_;
    int layerNo_;
};

}  // namespace velmora
