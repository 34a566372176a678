#pragma once

#include "game/galaxy/ClipPlane.h"
#include "game/galaxy/Orbit.h"

namespace velmora {

class BasePlanetMC;
struct BodyLayout;
struct WorldLayout;

// The overlays of a level-up, under construction and finished. One of each serves all the planets of a world; it is
// made when the first of them needs it.
class ConstructionOverlays {
public:
    const std::shared_ptr<engine::ClipMaterial>& constructing();
    const std::shared_ptr<engine::ClipMaterial>& finished();

private:
    std::shared_ptr<engine::ClipMaterial> constructing_;
    std::shared_ptr<engine::ClipMaterial> finished_;
};

// One body in a galaxy world: the plane of its picture, the companion planes that hang under it, and its orbit with the
// ring that draws it. It keeps them in step with the saved game when the world asks.
class WorldPlanet {
public:
    // The holder is the world object, or for a moon its planet's plane.
    WorldPlanet(const WorldLayout& world, const BodyLayout& body, engine::Object3D& holder);

    BasePlanetMC& clip() const { return *clip_; }
    ClipPlane& plane() const { return plane_; }
    ClipPlane& animationPlane(int index) const { return *animations_.at(index); }
    double orbitRadius() const { return orbit_.radius; }
    // Within the world object, also for a moon.
    engine::Vector3 position() const;
    // Where its detail box belongs, from the viewport's centre.
    engine::Point detailPoint() const;

    // Puts it anywhere on its orbit and draws the orbit's ring.
    void start();
    void stop();
    void orbit_loop();
    void image_reload();
    void complete_check(ConstructionOverlays& overlays);
    void line_check();
    // Close to the camera a constellation would veil the whole view, so it fades as it comes near.
    void fadeConstellation();
    // Gives the planet's plane that layer, and its companions the ones around it: from 3 below to 6 above.
    void sortAccessaryLayerIndex(int layerIndex);

private:
    ClipPlane* addCompanion(engine::DisplayObject* part, double z, ClipPlane::Kind kind = ClipPlane::Kind::Still);
    ClipPlane& addOverlay(std::string_view name, const std::shared_ptr<engine::ClipMaterial>& material, double scale);
    void createAnimationPlane(engine::DisplayObject& animation);
    void addLine();
    void image_draw();
    // Hides the planet, and its ring, until each has a level.
    void lock_check();
    void animation_check();
    void showMarker(std::string_view label);
    const ClipPlane* primary() const { return dynamic_cast<const ClipPlane*>(plane_.parent()); }

    std::shared_ptr<BasePlanetMC> clip_;
    Orbit orbit_;
    double orbitalSpeed_;
    ClipPlane& plane_;
    ClipPlane& marker_;
    ClipPlane* halo_;
    ClipPlane* constellation_;
    ClipPlane* ring_;
    ClipPlane* constructing_ = nullptr;
    ClipPlane* constructed_ = nullptr;
    std::vector<ClipPlane*> animations_;
    engine::Object3D* orbitRing_ = nullptr;
};

}  // namespace velmora
