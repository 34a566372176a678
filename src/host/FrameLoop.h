#pragma once

#include "engine/DrawList.h"
#include "host/FramePacer.h"
#include "host/Touches.h"

namespace engine {
class Runtime;
}

namespace host {

class Renderer;
class Window;

// Runs a runtime in a window: its frames, its input and its lifecycle. Minimising deactivates; closing the window or a
// signal to end deactivates and then sends exiting, so that the game saves.
class FrameLoop {
public:
    FrameLoop(engine::Runtime& runtime, Window& window, Renderer& renderer);

    // From this call on SIGINT, SIGTERM and SIGHUP end a loop as closing its window does.
    static void catchSignals();

    // The exit status.
    int run();

private:
    void handleEventsUntilDue();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setActive(bool active);
    void advance();
    void draw();

    engine::Runtime& runtime_;
    Window& window_;
    Renderer& renderer_;
    Touches touches_;
    FramePacer pacer_;
    engine::DrawList list_;
    bool active_ = true;
    bool closing_ = false;
};

}  // namespace host
