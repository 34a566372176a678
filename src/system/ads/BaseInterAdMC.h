#pragma once

#include "engine/Clip.h"

namespace velmora {

class AdManager;
class Main;

// When the interstitial shows, and what showing it does to the other ads. It has three triggers, each behind a switch:
// a change of scene, idleness, and the return from the background. Its symbol holds the placeholder `ad_dummy`, over
// which it borrows the native rectangle, and `close_btn`.
class BaseInterAdMC : public engine::Clip {
public:
    // Switching the first two off also resets what they count.
    void setSceneChangeOn(bool on);
    void setHouchiOn(bool on);
    void setChudanFukkiOn(bool on) { chudanFukkiOn_ = on; }
    void setAllTriggersOn(bool on);
    bool getSceneChangeOn() const { return sceneChangeOn_; }
    bool getChudanFukkiOn() const { return chudanFukkiOn_; }

    // It is due at a change once this many were counted, or more than this many seconds have passed, and after this
    // many seconds without a touch. 0 switches a rule off.
    void setSceneChangeDispCnt(int changes) { kirikaeCntMax_ = changes; }
    void setSceneChangeDispSec(int seconds) { dispSec_ = seconds; }
    void setHouchiDispSec(int seconds);

    // Counts a change of scene or view, whatever the switches say.
    void interAdCntAdd() { ++kirikaeCntNow_; }
    int kirikaeCntNow() const { return kirikaeCntNow_; }
    // Starts all counts and the period afresh.
    void clear();
    // Whether it is due at the change of scene under way, which was requested with that flag.
    bool cm_disp_check(bool interAD_display);

    // Shows it, or places its ad again if it shows already.
    void _start();
    // Shows it to an idle player, with the music paused.
    void _start_houchi();
    // Hides it. The other ads stay paused, unless the second form is used.
    void _stop();
    void _stop_and_ad_active();
    bool dispFlg() const { return visible; }

protected:
    BaseInterAdMC(std::string_view symbol, Main& main, AdManager& adManager);

    // Called at every showing.
    virtual void shown() = 0;
    // Called shortly before it becomes due. The native rectangle needs no such warning.
    virtual void ad_reload() {}

    Main& main_;

private:
    void _tap() { _stop_and_ad_active(); }
    void _sawatta(const engine::PointerEvent& event);
    void play_loop2();

    AdManager& adManager_;
    engine::DisplayObject& ad_dummy_;
    engine::DisplayObject& close_btn_;

    bool sceneChangeOn_ = true;
    bool houchiOn_ = true;
    bool chudanFukkiOn_ = true;
    bool houtiDisp_ = false;  // this showing has paused the music

    int kirikaeCntNow_ = 0;
    int kirikaeCntMax_ = 5;
    std::int64_t lastCMTime_;  // of the last close or reset, in seconds
    int dispSec_ = 30;
    int houchiFPSCntNow_ = 0;
    int houchiFPSCntMax_ = 0;

    engine::Connection touching_;
    engine::Connection counting_;
};

}  // namespace velmora
