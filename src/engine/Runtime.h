#pragma once

#include "engine/Input.h"
#include "engine/Ports.h"
#include "engine/Random.h"

namespace engine {

class Container;
class Library;

// The running application: its stage, its library, its ports and the order of things in a frame. One exists at a time,
// and `runtime()` reaches it. The host makes it, feeds it input and lifecycle events, and calls `step` and `draw`.
class Runtime {
public:
    static constexpr int kNominalFrameRate = 24;

    Runtime(const Ports& ports, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Ports ports;
    Random random;
    // At 0 the host neither steps nor draws, and only calls `deliver` now and then.
    int frameRate = kNominalFrameRate;
    // Pixels a stage unit in the window; the host keeps it up to date.
    double density = 1;

    Container& stage() { return *stage_; }
    Library& library() { return *library_; }
    Input& input() { return input_; }
    std::int64_t now() const { return ports.clock.now(); }
    double uptime() const { return ports.clock.uptime(); }

    // The phases of a frame, in their order. The game listens to `onFrame`; the others drive the engine's own classes.
    Signal<> onDeliver;
    Signal<> onAdvance;
    Signal<> onScripts;
    Signal<> onTweens;
    Signal<> onFrame;

    // The host emits these.
    Signal<> onActivate;
    Signal<> onDeactivate;
    Signal<> onExiting;

    // Timers, in milliseconds. They fire between frames, also at frame rate 0, and end with their handle.
    Connection every(double interval, std::function<void()> action);
    Connection after(double delay, std::function<void()> action);
    // An HTTP GET whose answer comes between two later frames. Dropping the handle cancels it.
    Connection fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onResponse);

    // Asks the host to end the application.
    void exit(int code) { exitCode_ = code; }
    std::optional<int> exitCode() const { return exitCode_; }

    // Delivers what has arrived: timers, ended sounds, network answers. Then, as at the end of a frame, waits until
    // the store has written what has been flushed.
    void deliver();
    // One frame, `deliver` included.
    void step();
    void draw(DrawList& list) const;
    // The part `area` of an object's own space, painted onto transparency at `scale` pixels a unit.
    Pixels snapshot(const DisplayObject& object, const Rect& area, double scale = 1) const;

    void keepUntilFrameEnds(std::shared_ptr<void> object);

private:
    void releaseKept();

    std::unique_ptr<Library> library_;
    std::shared_ptr<Container> stage_;
    Input input_;
    std::vector<std::shared_ptr<void>> kept_;
    std::optional<int> exitCode_;
};

Runtime& runtime();

}  // namespace engine
