#pragma once

#include "engine/Clip.h"
#include "game/galaxy/ClipPlane.h"

namespace velmora {

class BasePlanetMC;
struct BodyLayout;

// One galaxy in miniature, for the overview. The clip (`MiniLayer1` to `MiniLayer4`) is never on the stage: its
// children are the textures of flat planes in one 3D container, and they follow the saved game at each reload.
class MiniLayer : public engine::Clip {
public:
    explicit MiniLayer(int groupNo);

    // Its place and scale in the overview's scene.
    void setSmallPosition(engine::Vector3 position) { container_->setPosition(position); }
    void setSmallScale(double scale) { container_->setScale(scale); }

    void _reload();
    void _fukki() { _reload(); }
    // Nothing moves in a miniature.
    void play_loop() {}

    int myLayerNo() const { return groupNo_; }
    const std::shared_ptr<engine::Object3D>& myContainer() const { return container_; }
    // Its background has been tapped.
    engine::Signal<>& onTap() { return background_.onTap; }

private:
    struct Planet {
        BasePlanetMC& clip;
        ClipPlane& plane;
    };

    void addPlanet(const BodyLayout& body);
    ClipPlane& create3DImage(engine::DisplayObject& clip, int layerIndex);
    void orbit_reload();
    void visible_check();

    int groupNo_;
    std::shared_ptr<engine::Object3D> container_ = std::make_shared<engine::Object3D>();
    ClipPlane& background_;
    std::vector<Planet> planets_;
    // Only the solar system has them.
    ClipPlane* farOrbits_ = nullptr;
    ClipPlane* nearOrbits_ = nullptr;
};

}  // namespace velmora
