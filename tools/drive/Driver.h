#pragma once

#include "drive/Survey.h"
#include "engine/Runtime.h"
#include "engine/Store.h"

#include <filesystem>

namespace velmora {
class Main;
struct Screens;
struct Settings;
}  // namespace velmora

namespace drive {

class OffscreenGraphics;

enum class DeviceKind { Linux, Android, Ios, Windows };

constexpr std::int64_t kDefaultClock = 1'800'000'000'000;

struct Options {
    DeviceKind device = DeviceKind::Linux;
    int width = engine::kStageWidth;  // of the screen, in pixels
    int height = engine::kStageHeight;
    std::filesystem::path store = {};  // the save's folder; empty for a temporary one that lasts as long as the driver
    std::string host = {};             // NAME:PORT of the publisher and the maker; when empty every request fails
    std::uint64_t seed = 1;
    // For a test that needs other build settings, or scenes of its own.
    std::function<void(velmora::Settings&, velmora::Screens&)> adjust = {};
};

struct ExtensionCall {
    std::string function;
    std::vector<engine::Extension::Argument> arguments;
};

// What the game has asked of the world outside.
struct Record {
    std::vector<std::string> log;
    std::vector<ExtensionCall> extensionCalls;
    double lastSoundGain = 0;  // the log lists muted sounds too
    bool keptAwake = false;
    engine::Signal<std::string_view> onTrace;
};

// Runs the real game, with the real assets and renderer, without a window and on a virtual clock. What cannot be done
// throws, and so do the game's own errors. Paths are those of `Survey`. Only one driver runs at a time.
class Driver {
public:
    static constexpr int kMaxAwaitedFrames = 2000;

    explicit Driver(Options initial = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    Options options;  // read at each launch
    Record record;

    void launch();
    // The engine with the game's assets but no game and no classes bound to symbols: for what a test puts on the stage
    // itself.
    void launchEmpty();
    // As closing the window does.
    void quit();
    // Nothing more is saved.
    void kill();
    // False also once the game has ended itself.
    bool isRunning() const;

    std::int64_t now() const;
    void setClock(std::int64_t unixMilliseconds);
    // Moves the wall clock alone, forward or back.
    void moveClock(std::int64_t milliseconds) { setClock(now() + milliseconds); }
    // Time passes on both clocks, without a frame.
    void skip(double milliseconds);

    void frames(int count);
    // Step until the condition holds; `what` names it in the error.
    void awaitThat(const std::function<bool()>& condition, std::string_view what = "the condition");
    void await(std::string_view path);
    void awaitGone(std::string_view path);
    // Until that scene has started and the curtain is gone.
    void awaitScene(std::string_view sceneClass);

    // Press, a frame, release, a frame.
    void tap(std::string_view path) { tap(bounds(path).centre()); }
    void tap(engine::Point point);
    void press(engine::Point point);
    void move(engine::Point point);
    void release();
    void pinch(double factor);
    void suspend();
    void resume();
    // A status event from the native side of a phone's extensions.
    void sendStatus();

    // The started scene's class.
    std::optional<std::string> scene();
    bool shown(std::string_view path) { return survey().find(path).has_value(); }
    engine::Rect bounds(std::string_view path) { return sight(path).bounds; }
    std::string text(std::string_view path);
    template <class T = engine::DisplayObject>
    T& object(std::string_view path)
    {
        if (auto* found = dynamic_cast<T*>(sight(path).object))
            return *found;
        throw std::runtime_error{std::string{path} + " is not a " + className(typeid(T))};
    }
    Survey survey();
    // The record's lines since the last call: "sound SYMBOL", "browser URL", "extension FUNCTION ARGS…",
    // "clipboard TEXT".
    std::vector<std::string> log() { return std::exchange(record.log, {}); }

    std::filesystem::path storeFolder();
    // What the save file holds once the saves on their way have landed: what a kill between two frames would leave.
    engine::StoreValue stored(std::string_view key);

    engine::Pixels screen();
    void shot(const std::filesystem::path& file);
    // One library picture or clip alone, on transparency. It needs no launch.
    engine::Pixels symbol(std::string_view name, int frame = 1);
    static void savePng(const engine::Pixels& pixels, const std::filesystem::path& file);

    // For measuring: the frame as a draw list, and what draws it.
    const engine::DrawList& drawList();
    OffscreenGraphics& graphics();

    engine::Runtime& runtime();
    velmora::Main& main();  // NOLINT(bugprone-exception-escape): not the program's main

private:
    struct Lasting;
    class Run;

    Run& run();
    void endIfExited();
    Sighting sight(std::string_view path);
    engine::Pixels drawSymbol(std::string_view name, int frame);

    std::unique_ptr<Lasting> lasting_;
    std::unique_ptr<Run> run_;
};

}  // namespace drive
