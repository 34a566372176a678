#pragma once

#include "engine/Clip.h"
#include "engine/Tween.h"
#include "game/galaxy/PointerTravel.h"

namespace engine {
class Object3D;
class Viewport;
}  // namespace engine

namespace velmora {

class GalaxyHost;
class MiniLayer;

// The galaxy overview: one 3D scene in which the galaxies' miniatures float, with their titles, their new-galaxy badges
// and the marker of the selected one. A drag pans the camera, a tap selects a galaxy and a second tap dives into it.
class MiniLayerObserver : public engine::Clip {
public:
    enum class Fade { Idle, Out, In };

    explicit MiniLayerObserver(GalaxyHost& parentMC);

    void addGenerator(std::shared_ptr<MiniLayer> miniature);
    // Its title and its planes stay as they are.
    void removeGenerator(const MiniLayer& miniature);

    void _start();
    void _reload();
    void _fukki();
    void toView();
    void _stop() { visible = false; }
    void play_loop();
    void renderer_loop();
    // Which galaxies take taps and which show their titles.
    void visible_reload();

    void _tapLayer(int groupNo);
    void toDiveTween();
    // Both are refused, with false, while the camera flies.
    bool pushNextBtn() { return stepSelection(1); }
    bool pushPrevBtn() { return stepSelection(-1); }
    // 0 for none.
    int getSelectLayerNo() const { return selectedNo_; }
    Fade myLoopFlg() const { return fade_; }
    bool isIdle() const { return fade_ == Fade::Idle; }

    void setMarker();
    void stopMarker();
    void setNewGalaxyMC(int groupNo);
    void stopNewGalaxyMC(int groupNo);
    void touchUFO();

private:
    struct Galaxy {
        std::shared_ptr<MiniLayer> miniature;
        engine::Clip* title = nullptr;
        engine::Clip* sleep = nullptr;
        engine::Clip* badge = nullptr;
        bool takesTaps = false;
        engine::Connection tap = {};
    };

    Galaxy* galaxyOf(int groupNo);
    Galaxy* selectedGalaxy();
    engine::Point placeOf(const Galaxy& galaxy) const;
    bool stepSelection(int direction);
    void flyCamera(engine::Vector3 to, double seconds);
    void fade_loop();
    void drag_loop();
    void placeOverlays();

    GalaxyHost& parentMC_;
    engine::Viewport& viewport_;
    engine::Clip& marker_;
    std::vector<Galaxy> galaxies_;
    int selectedNo_ = 0;
    Fade fade_ = Fade::Idle;

    engine::Object3D& dolly_;  // carries the camera, which a tween cannot move by itself
    engine::Tween flight_;
    PointerTravel drag_;
    double pressedAt_ = 0;
    engine::Connection pointer_;
};

}  // namespace velmora
