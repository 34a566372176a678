#pragma once

#include "engine/Container.h"
#include "game/galaxy/WorldCamera.h"
#include "game/galaxy/WorldPlanet.h"
#include "game/galaxy/WorldUfo.h"

#include <deque>

namespace velmora {

class GalaxyViewport;
class WorldObserver;

// The 3D view of one galaxy, built from that galaxy's `WorldLayout`. It shows the planets and moves the view; how
// the player chooses among them is left to `GalaxyWorld`. Whatever would move the view is dropped while a camera move
// is under way.
class GalaxyWorldBase : public engine::Container {
public:
    GalaxyWorldBase(int groupNo, WorldObserver& observer);

    // Shows the galaxy from its default view, with nothing chosen.
    virtual void _start();
    void _stop();
    void _fukki();
    void image_reload();
    virtual void play_loop();
    void renderer_loop();

    int getLayerNo() const;
    engine::Object3D& myWorld() const { return myWorld_; }
    bool isMovingCamera() const { return camera_.isMoving(); }
    bool isAtDefaultPosition() const { return camera_.isAtDefaultPosition(); }
    const WorldUfo& ufo() const { return ufo_; }
    // None for a number that the galaxy does not have.
    WorldPlanet* getPlanetByNo(int planetNo);

    void setViewPlanet(int planetNo);
    virtual void toNextPlanet() {}
    virtual void toPrevPlanet() {}
    // Tells whether the dive into the viewed planet has begun. Throws unless a world supplies it.
    virtual bool gotoPlanet();
    void resetDive();
    void toDefaultCameraPosition();
    // A step of a drag, y upwards.
    void mouseMove(engine::Point step);
    void mouseZoom(double factor);
    void toAppearUFO() { ufo_.toAppearUFO(); }

protected:
    bool isRunning() const { return running_; }
    WorldPlanet* viewedPlanet();
    void moveCamera(const WorldPlanet& planet);
    // Throws while a camera move is under way.
    void moveCameraDive(const WorldPlanet& planet);

    virtual void tapPlanet(const WorldPlanet& /*planet*/) {}
    // For a world that marks its chosen planet.
    virtual void _setLockOn(const WorldPlanet& /*planet*/) {}
    virtual void _stopLockon() {}

private:
    void addPlanet(const BodyLayout& body);
    void cameraMoveEnd();
    void reload_midashi();
    void dropPlanet();
    void complete_check();
    void sortByDepth();

    const WorldLayout& layout_;
    WorldObserver& observer_;
    GalaxyViewport& viewport_;
    engine::Object3D& myWorld_;
    std::deque<WorldPlanet> planets_;
    ConstructionOverlays overlays_;
    WorldCamera camera_;
    WorldUfo ufo_;
    double myMaxRadius_ = 0;
    bool running_ = false;
    int framesSinceCheck_ = 0;
    std::vector<engine::Connection> taps_;
};

}  // namespace velmora
