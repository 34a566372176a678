/*
 * Decides when the interstitial is due and swaps it with the other ads. Changes of scene are
 * judged when a caller asks `cm_disp_check`, which only answers and leaves the showing to that
 * caller; idleness is counted frame by frame in `play_loop2`, which shows it by itself. Both call
 * `ad_reload` ahead of time. Opening and closing it both reset the counts, so the next wait starts
 * from zero.
 */
#include "system/ads/BaseInterAdMC.h"

#include "system/Main.h"
#include "system/MyClickManager.h"
#include "system/WallClock.h"
#include "system/ads/Ad.h"
#include "system/ads/AdManager.h"
#include "system/sound/SoundMaster.h"

namespace velmora {
namespace {

constexpr int kPreloadSeconds = 3;

}  // namespace

BaseInterAdMC::BaseInterAdMC(std::string_view symbol, Main& main, AdManager& adManager)
    : Clip(symbol), main_(main), adManager_(adManager), ad_dummy_(child("ad_dummy")), close_btn_(child("close_btn")),
      lastCMTime_(nowInSeconds())
{
    visible = false;
    stop();
    touching_ = main.onPointer.connect([this](const auto& event) { _sawatta(event); });
    counting_ = engine::runtime().onFrame.connect([this] { play_loop2(); });
}

void BaseInterAdMC::setSceneChangeOn(bool on)
{
    sceneChangeOn_ = on;
    if (!on) {
        kirikaeCntNow_ = 0;
        lastCMTime_ = nowInSeconds();
    }
}

void BaseInterAdMC::setHouchiOn(bool on)
{
    houchiOn_ = on;
    if (!on)
        houchiFPSCntNow_ = 0;
}

void BaseInterAdMC::setAllTriggersOn(bool on)
{
    setSceneChangeOn(on);
    setHouchiOn(on);
    setChudanFukkiOn(on);
}

void BaseInterAdMC::setHouchiDispSec(int seconds)
{
    lastCMTime_ = nowInSeconds();
    // Kept in frames because `play_loop2` counts one per frame: 60 seconds at 30 fps become 1800.
    houchiFPSCntMax_ = seconds * main_.fps;
}

void BaseInterAdMC::clear()
{
    kirikaeCntNow_ = 0;
    lastCMTime_ = nowInSeconds();
    houchiFPSCntNow_ = 0;
}

bool BaseInterAdMC::cm_disp_check(bool interAD_display)
{
    // While the trigger is off, the period does not run.
    if (!sceneChangeOn_)
        lastCMTime_ = nowInSeconds();
    if (!sceneChangeOn_ || !interAD_display || dispFlg())
        return false;

    // Looks ahead by the given seconds and changes. With the defaults of 5 changes and 30 seconds,
    // a count of 4 reloads and 5 is due; 28 seconds reload (28 + 3 > 30), while exactly 30 are not
    // yet due.
    const auto isDueAfter = [this](int seconds, int changes) {
        return (dispSec_ > 0 && nowInSeconds() + seconds - lastCMTime_ > dispSec_) ||
               (kirikaeCntMax_ > 0 && kirikaeCntNow_ + changes >= kirikaeCntMax_);
    };
    if (isDueAfter(kPreloadSeconds, 1))
        ad_reload();
    return isDueAfter(0, 0);
}

void BaseInterAdMC::_start()
{
    clear();
    houtiDisp_ = false;
    // Closing either resumes the ads, so the pause comes after.
    adManager_._stop_jishaWall();
    adManager_._stop_jishaZengamen();
    adManager_._adChudanAll();

    visible = true;
    bringToFront();
    main_.ad_rectan_600->_start_inter(ad_dummy_);
    main_.myClickManager->addEventListener(close_btn_, [this] { _tap(); });
    shown();
}

void BaseInterAdMC::_start_houchi()
{
    _start();
    // Set after `_start`, which clears it; `_stop` reads it to bring the music back.
    houtiDisp_ = true;
    main_.soundMaster->chudanBGM();
}

void BaseInterAdMC::_stop()
{
    if (!dispFlg())
        return;
    visible = false;
    main_.ad_rectan_600->_stop();
    clear();
    // However it is closed: a paused track would stay silent on every later screen.
    if (std::exchange(houtiDisp_, false))
        main_.soundMaster->rePlayBGM();
}

void BaseInterAdMC::_stop_and_ad_active()
{
    // If it is hidden already, this returns at once and the other ads still resume.
    _stop();
    adManager_._adActiveAll();
}

void BaseInterAdMC::_sawatta(const engine::PointerEvent& event)
{
    if (event.kind == engine::Pointer::Press || event.kind == engine::Pointer::Move)
        houchiFPSCntNow_ = 0;
}

void BaseInterAdMC::play_loop2()
{
    if (main_.chudanFlg || dispFlg() || !houchiOn_ || houchiFPSCntMax_ == 0 || !adManager_.sinsaCheck())
        return;
    ++houchiFPSCntNow_;
    // Equality gives one reload per idle spell: with a limit of 1800 frames at 30 fps, at frame
    // 1710. A limit of three seconds or less is reached without one.
    if (houchiFPSCntNow_ + kPreloadSeconds * main_.fps == houchiFPSCntMax_)
        ad_reload();
    if (houchiFPSCntNow_ >= houchiFPSCntMax_)
        _start_houchi();
}

}  // namespace velmora
