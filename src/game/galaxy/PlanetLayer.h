#pragma once

#include "engine/Clip.h"

namespace velmora {

class BasePlanetMC;
class FlatView;
class GalaxyHost;

// The base of a layer of the main scene that shows planets. It holds the link to that scene and the hooks by which a
// layer takes part in the scene's frames and returns. It also offers a flat view of planets, which no screen uses.
class PlanetLayer : public engine::Clip {
public:
    PlanetLayer(std::string_view symbol, GalaxyHost& parentMC, int layerNo);
    ~PlanetLayer() override;

    GalaxyHost& parentMC() const { return parentMC_; }
    int getLayerNo() const { return layerNo_; }
    // Made on first use, so a layer that never asks for it pays nothing.
    FlatView& flatView();

    virtual void play_loop();
    // The scene that covered the main scene has gone.
    virtual void _fukki();
    virtual void end_of_view();
    // Ends the flat view. A layer that is destroyed need not call it.
    void _remove();

    // Both throw unless a layer supplies them.
    virtual void _reloadImg();
    virtual void other_loop();

    virtual void _init() {}
    virtual void addEvLayer() {}
    virtual void drawOrbit() {}
    virtual void setAccesary() {}
    virtual void setAllTapArea() {}
    virtual void reloadStar() {}
    virtual void visibleDetails(bool /*shown*/) {}
    virtual BasePlanetMC* getInstanceByNo(int /*planetNo*/) const { return nullptr; }

private:
    GalaxyHost& parentMC_;
    int layerNo_;
    std::unique_ptr<FlatView> flatView_;
};

}  // namespace velmora
