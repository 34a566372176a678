#pragma once

#include "system/FrameRateGate.h"
#include "system/Screens.h"

namespace velmora {

class AdManager;
class Loading;
class Main;

// Keeps the current scene and up to two that wait beneath it, and changes between them behind the curtain. A request
// rearranges the stack at once; the display follows when the curtain has closed, and the new scene starts when the
// frame rate has settled and no interstitial shows. Any request is sound at any moment of another change.
class SceneController {
public:
    SceneController(Main& main, AdManager& adManager);

    void registScence(SceneId id, SceneFactory factory);

    // With `interAD_display` false a change is not counted for the interstitial, shows none, and closes no overlay.
    // Replaces the current scene and discards those that wait.
    void toScene(SceneId target, bool interAD_display = true);
    // Pushes a scene over the current one; throws if two wait already. A scene that has yet to start is replaced
    // instead.
    void addScene(SceneId target, bool interAD_display = true);
    // Return one level and two levels. Nothing happens unless that many scenes wait.
    void toTaikiFukki(bool interAD_display = true) { returnBy(1, interAD_display); }
    void toTaikiAndTaikiFukki(bool interAD_display = true) { returnBy(2, interAD_display); }
    // What a back button does: returns to the scene that waits, or else enters the main scene.
    void goBack(bool interAD_display = true);

    // The frame-rate gate of all changes, and of the next one only.
    void set_fps_ok_per(int percent = 80) { usualGate_.share = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { usualGate_.seconds = seconds; }
    void onetime_set_fps_ok_per(int percent = 80) { onetimeGate_.share = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeGate_.seconds = seconds; }
    // The one-time gate of 60 % over 0.1 s, for changes that the player makes often.
    void hurryNextChange();

    // The scene that waits directly beneath the current one, and the one beneath that.
    std::optional<SceneId> getTaikiClass() const { return idOf(waitingAt(1)); }
    std::optional<SceneId> getTaikiAndTaikiClass() const { return idOf(waitingAt(2)); }
    IFScene* getTaikiScene() const { return sceneOf(waitingAt(1)); }
    IFScene* getTaikiAndTaikiScene() const { return sceneOf(waitingAt(2)); }
    // The current scene, unless a change is under way.
    std::optional<SceneId> getStartClass() const { return idOf(running()); }
    IFScene* getStartScene() const { return sceneOf(running()); }
    // The scene that waits first, else the one most recently left.
    std::optional<SceneId> getBeforeClass() const { return waiting_.empty() ? beforeClass_ : getTaikiClass(); }
    // The current scene, if the object lies inside it.
    IFScene* getParentScene(const engine::DisplayObject& object) const;
    // From a request until the curtain has left the display.
    bool isCurtainShown() const;

    // Pass suspend and resume on to a running scene. What the scene throws is ignored.
    void _chudan();
    void _active();

    // On the tallest displays, puts the two black bars on top.
    void blackObiDisplay();
    // The title calls this where a notification prompt would go.
    void push_display() {}
    // Shows the frame-rate and memory meter.
    void set_debug_on(double x, double y);

    // Above 0, the next resume leaves the ads as they are.
    int pushCnt = 0;

private:
    struct Entry {
        SceneId id;
        std::shared_ptr<IFScene> scene = nullptr;  // none until the curtain has closed
        bool hasStarted = false;
    };

    static std::optional<SceneId> idOf(const Entry* entry) { return entry ? std::optional{entry->id} : std::nullopt; }
    static IFScene* sceneOf(const Entry* entry) { return entry ? entry->scene.get() : nullptr; }
    const Entry* waitingAt(std::size_t depth) const;
    const Entry* running() const { return current_ && !changing_.connected() ? &*current_ : nullptr; }
    bool hasCurrentScene() const { return current_ && current_->scene; }

    void returnBy(std::size_t levels, bool interAD_display);
    void countChange(bool interAD_display);
    void replaceCurrent(Entry next);
    void discard(const Entry& entry);
    Entry popWaiting();

    void sceneChange(bool interAD_display);
    void fpsCheck();
    void swapScenes();
    void beforeSceneDelete();
    void targetSceneCreate();
    std::shared_ptr<IFScene> create(SceneId id) const;
    void raiseCovers();
    void startCurrent();

    Main& main_;
    AdManager& adManager_;
    std::map<SceneId, SceneFactory> factories_;

    std::optional<Entry> current_;
    std::vector<Entry> waiting_;                       // the last lies directly beneath the current scene
    std::vector<std::shared_ptr<IFScene>> discarded_;  // have had `_remove` and await `_delete`
    std::optional<SceneId> beforeClass_;
    std::weak_ptr<IFScene> chudanScene_;

    engine::Connection changing_;
    bool interAD_display_ = true;
    FrameRateGate gate_;
    FrameRateGate::Demand usualGate_{0.8, 0.5};
    FrameRateGate::Demand onetimeGate_;

    std::shared_ptr<Loading> loading_;
    std::vector<std::shared_ptr<engine::DisplayObject>> blackBars_;
    std::shared_ptr<engine::DisplayObject> meter_;
};

}  // namespace velmora
