#pragma once

#include "engine/Geometry.h"

namespace engine {
class DisplayObject;
}

namespace velmora {

// What the galaxy overview and the bird's-eye layer need of the screen that shows them. The main scene implements it,
// so the views know nothing of its header, console or dialogs.
class GalaxyHost {
public:
    // The viewed planet or the selected galaxy has changed.
    virtual void selectMC_reload() = 0;
    virtual void startMidashi(int groupNo, int planetNo) = 0;
    // The world may have left or regained its default place.
    virtual void midashiMC_event_reload() = 0;
    virtual void touchUFO() = 0;
    // Gives the player stars, which fly from the source to the header.
    virtual void toGiftsTween(const engine::DisplayObject& source, double reward) = 0;

    virtual void detail_reload(int groupNo, int planetNo) = 0;
    virtual void setDetailBox(engine::Point onStage, int planetNo) = 0;
    virtual void visibleDetailBox(bool shown) = 0;

    // A dive into a planet has begun: `willSceneChange` holds from now until the scene is returned to.
    virtual void beginSceneChange() = 0;
    virtual bool willSceneChange() const = 0;
    virtual void toUpgradeScene(int groupNo, int planetNo) = 0;

    // The overview's selection is about to change, or has.
    virtual void setMarker() = 0;
    virtual void intoGalaxy(int groupNo) = 0;
    virtual void tapNewGalaxy(int groupNo) = 0;

protected:
    ~GalaxyHost() = default;
};

}  // namespace velmora
