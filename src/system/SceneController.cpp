/*
 * Runs scene changes in two halves. The public requests rearrange current_ and waiting_ at once,
 * call _remove on scenes that drop out and end in sceneChange, which closes the curtain and starts
 * the frame gate. From then on fpsCheck runs on each frame: it swaps the scenes when the curtain
 * has closed, then waits for the gate and the interstitial before startCurrent opens the curtain.
 * While changing_ is connected no scene counts as running, which affects getStartScene, _chudan
 * and _active.
 */
#include "system/SceneController.h"

#include "engine/Shape.h"
#include "system/FrameMeter.h"
#include "system/Loading.h"
#include "system/Main.h"
#include "system/ads/AdManager.h"
#include "system/ads/InterAdMC.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxWaiting = 2;

// Each bar overlaps the display's edge by one unit, so that no seam shows.
constexpr double kBarHeight = 150;
constexpr double kTopBarY = engine::kStageWithMargins.y - kBarHeight + 1;
constexpr double kBottomBarY = engine::kStageWithMargins.y + engine::kStageWithMargins.height - 1;

std::shared_ptr<engine::DisplayObject> makeBlackBar(std::string name, double y)
{
    auto bar = engine::make<engine::Shape>();
    bar->fill(engine::rectOutline({0, 0, engine::kStageWidth, kBarHeight}), engine::Color::rgb(0x000000));
    bar->name = std::move(name);
    bar->y = y;
    return bar;
}

// A scene's failure must not keep the rest of a suspend or resume from happening.
void callGuarded(IFScene& scene, void (IFScene::*operation)())
{
    try {
        (scene.*operation)();
    } catch (const std::exception& error) {
        engine::runtime().ports.device.trace(error.what());
    }
}

}  // namespace

SceneController::SceneController(Main& main, AdManager& adManager)
    : main_(main), adManager_(adManager), loading_(engine::make<Loading>())
{
    blackObiDisplay();
}

void SceneController::registScence(SceneId id, SceneFactory factory)
{
    factories_[id] = std::move(factory);
}

void SceneController::toScene(SceneId target, bool interAD_display)
{
    // The very first request, or one that replaces an entry still without a scene, is not counted.
    if (hasCurrentScene())
        countChange(interAD_display);
    replaceCurrent({target});
    while (!waiting_.empty())
        discard(popWaiting());
    sceneChange(interAD_display);
}

void SceneController::addScene(SceneId target, bool interAD_display)
{
    // Only a started scene can wait, so each waiting entry owns a scene. The limit is checked
    // before anything is altered, so a throw here leaves the stack as it was.
    const bool currentWaits = current_ && current_->hasStarted;
    if (currentWaits && waiting_.size() == kMaxWaiting)
        throw std::logic_error{"★ERROR:addSceneは二回まで！！！"};

    countChange(interAD_display);
    if (currentWaits) {
        // A scene that is being returned to has not woken up yet, and needs no second `_taiki`.
        auto* const awake = getStartScene();
        waiting_.push_back(*std::exchange(current_, Entry{target}));
        if (awake)
            awake->_taiki();
    } else {
        replaceCurrent({target});
    }
    sceneChange(interAD_display);
}

void SceneController::returnBy(std::size_t levels, bool interAD_display)
{
    countChange(interAD_display);
    if (!hasCurrentScene() || waiting_.size() < levels)
        return;
    // With A and B waiting under C, B on top, two levels take B off and make A current, then C and
    // B are discarded; one level makes B current and leaves A waiting.
    const auto skipped = levels > 1 ? std::optional{popWaiting()} : std::nullopt;
    replaceCurrent(popWaiting());
    if (skipped)
        discard(*skipped);
    sceneChange(interAD_display);
}

void SceneController::goBack(bool interAD_display)
{
    if (waiting_.empty())
        toScene(SceneId::GameScene, interAD_display);
    else
        toTaikiFukki(interAD_display);
}

void SceneController::hurryNextChange()
{
    onetime_set_fps_ok_per(60);
    onetime_set_fps_ok_sec(0.1);
}

const SceneController::Entry* SceneController::waitingAt(std::size_t depth) const
{
    // depth counts from 1: with two waiting, 1 gives index 1 and 2 gives index 0. A depth of 0
    // would point past the end.
    return depth <= waiting_.size() ? &waiting_[waiting_.size() - depth] : nullptr;
}

IFScene* SceneController::getParentScene(const engine::DisplayObject& object) const
{
    return hasCurrentScene() && object.isInside(*current_->scene) ? current_->scene.get() : nullptr;
}

bool SceneController::isCurtainShown() const
{
    return loading_->parent() != nullptr;
}

void SceneController::countChange(bool interAD_display)
{
    if (interAD_display && adManager_.interAdMC->getSceneChangeOn())
        adManager_.interAdMC->interAdCntAdd();
}

void SceneController::replaceCurrent(Entry next)
{
    const auto left = std::exchange(current_, std::move(next));
    // An entry replaced before its scene was created needs no _remove and does not become
    // beforeClass_.
    if (!left || !left->scene)
        return;
    beforeClass_ = left->id;
    discard(*left);
}

void SceneController::discard(const Entry& entry)
{
    // The scene is kept until the curtain has closed; beforeSceneDelete then finishes it with
    // _delete and takes it off the display.
    discarded_.push_back(entry.scene);
    entry.scene->_remove();
}

SceneController::Entry SceneController::popWaiting()
{
    auto entry = std::move(waiting_.back());
    waiting_.pop_back();
    return entry;
}

void SceneController::sceneChange(bool interAD_display)
{
    // Left open beneath the next scene, the dialog would hold back every level-up.
    main_.closeSetting();
    interAD_display_ = interAD_display;
    if (interAD_display && adManager_.interAdMC->getSceneChangeOn()) {
        adManager_._stop_jishaZengamen();
        adManager_._stop_jishaWall();
        adManager_._stop_interAdMC();
    }

    // Share and seconds are chosen separately: with only a one-time share of 0.6 set, the default
    // usual gate gives 0.6 over 0.5 s.
    const auto choose = [](double onetime, double usual) { return onetime > 0 ? onetime : usual; };
    gate_.begin({choose(onetimeGate_.share, usualGate_.share), choose(onetimeGate_.seconds, usualGate_.seconds)},
                main_.fps, engine::runtime().uptime());
    if (!changing_.connected())
        changing_ = engine::runtime().onFrame.connect([this] { fpsCheck(); });

    main_.addChild(loading_);
    loading_->close();
}

void SceneController::fpsCheck()
{
    gate_.countFrame();
    if (loading_->isClosing())
        return;
    if (loading_->hasJustClosed())
        swapScenes();
    if (!gate_.passes(engine::runtime().uptime()) || adManager_._is_disp_interAdMC())
        return;

    // The change stays connected while the interstitial shows, so a later frame starts the scene
    // once cm_disp_check answers false.
    if (adManager_.interAdMC->cm_disp_check(interAD_display_))
        adManager_._start_interAdMC();
    else
        startCurrent();
}

void SceneController::swapScenes()
{
    loading_->hold();
    beforeSceneDelete();
    targetSceneCreate();
    raiseCovers();
}

void SceneController::beforeSceneDelete()
{
    // The list is emptied first, so a _delete that requests a change adds to a fresh list and not
    // to the one being walked.
    for (const auto& scene : std::exchange(discarded_, {})) {
        scene->_delete();
        scene->removeFromParent();
    }
    for (const auto& entry : waiting_)
        entry.scene->removeFromParent();
}

void SceneController::targetSceneCreate()
{
    if (!current_->scene)
        current_->scene = create(current_->id);
    main_.addChild(current_->scene);
}

std::shared_ptr<IFScene> SceneController::create(SceneId id) const
{
    // A missing registration shows only here, at the swap, not when the change is requested.
    const auto factory = factories_.find(id);
    if (factory == factories_.end())
        throw std::logic_error{"★ERROR:" + std::string{sceneName(id)} +
                               "はシーンコントローラーに登録されていません！！"};
    return factory->second();
}

void SceneController::raiseCovers()
{
    // Each step goes above the last: curtain, black bars, interstitial, meter.
    loading_->bringToFront();
    blackObiDisplay();
    if (adManager_._is_disp_interAdMC())
        adManager_.interAdMC->bringToFront();
    if (meter_)
        meter_->bringToFront();
}

void SceneController::startCurrent()
{
    loading_->open();
    // Disconnected before the scene starts, so that it already counts as running in _start or
    // _fukki, and a change it requests there connects anew instead of being cut off.
    changing_.disconnect();
    const auto scene = current_->scene;
    if (std::exchange(current_->hasStarted, true))
        scene->_fukki();
    else
        scene->_start();
    // Cleared only at a start, so a change that supersedes another inherits its one-time gate.
    onetimeGate_ = {};
}

void SceneController::_chudan()
{
    const auto* entry = running();
    chudanScene_ = entry ? entry->scene : nullptr;
    if (entry)
        callGuarded(*entry->scene, &IFScene::_chudan);
}

void SceneController::_active()
{
    // Resumes only the scene that was suspended; if it has been replaced or a change is under way,
    // no _active is sent.
    if (const auto scene = chudanScene_.lock(); scene && scene.get() == getStartScene())
        callGuarded(*scene, &IFScene::_active);
}

void SceneController::blackObiDisplay()
{
    if (main_.displaynHeight < Main::kMaxDisplayHeight)
        return;
    if (blackBars_.empty())
        blackBars_ = {makeBlackBar("blackTopMC", kTopBarY), makeBlackBar("blackBottomMC", kBottomBarY)};
    for (const auto& bar : blackBars_)
        main_.addChild(bar);
}

void SceneController::set_debug_on(double x, double y)
{
    if (!meter_)
        meter_ = engine::make<FrameMeter>();
    meter_->setPosition({x, y});
    main_.addChild(meter_);
}

}  // namespace velmora
