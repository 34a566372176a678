/*
 * Alternates between stepping the frames that are due and sleeping on SDL's event queue until the
 * next one. The loop ends when the window closes, a signal arrives or the runtime has an exit
 * code. Minimising and restoring go through `setActive`, which tells the game and settles its
 * store.
 */
#include "host/FrameLoop.h"

#include "engine/Runtime.h"
#include "engine/Store.h"
#include "host/Renderer.h"
#include "host/Window.h"

#include <atomic>
#include <cmath>
#include <csignal>

namespace host {

namespace {

// How often a sleeping game looks at its timers and at signals.
constexpr double kSleepMilliseconds = 250;

// Set by the signal handler, which does nothing else, and read by the loop on each turn.
std::atomic<bool> signalled = false;

}  // namespace

FrameLoop::FrameLoop(engine::Runtime& runtime, Window& window, Renderer& renderer)
    : runtime_(runtime), window_(window), renderer_(renderer), touches_(runtime.input())
{
}

void FrameLoop::catchSignals()
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = true; });
    // A closed pipe or socket is an error to be handled, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

int FrameLoop::run()
{
    while (!closing_ && !signalled && !runtime_.exitCode()) {
        advance();
        handleEventsUntilDue();
    }
    // A game that has set its own exit code gets neither signal here; otherwise it is deactivated
    // before it is told of the exit.
    if (!runtime_.exitCode()) {
        setActive(false);
        runtime_.onExiting.emit();
    }
    return runtime_.exitCode().value_or(EXIT_SUCCESS);
}

void FrameLoop::handleEventsUntilDue()
{
    // Rounded up, for SDL takes whole milliseconds: 16.2 cut to 16 would wake the loop before the
    // frame is due.
    const double wait = pacer_.wait(runtime_.uptime()).value_or(kSleepMilliseconds);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait))) == 0)
        return;
    // Empties the queue, so that everything that has arrived is handled before the next step.
    do
        handle(event);
    while (SDL_PollEvent(&event) != 0);
}

void FrameLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: closing_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    default:
        // Input is dropped while the game is inactive.
        if (active_)
            touches_.handle(event, window_.screen(), window_.size());
    }
}

void FrameLoop::handle(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setActive(true); break;
    default: break;
    }
}

// Several events can report the same change, so only a real change gets past the exchange and is
// told to the game.
void FrameLoop::setActive(bool active)
{
    if (std::exchange(active_, active) == active)
        return;
    touches_.forget();
    (active ? runtime_.onActivate : runtime_.onDeactivate).emit();
    // A game in the background may be ended without a word.
    runtime_.ports.store.settle();
}

void FrameLoop::advance()
{
    runtime_.density = window_.screen().density();
    const int frames = pacer_.takeDue(runtime_.uptime(), runtime_.frameRate);
    // A step can set the exit code, and the frames still owed are then left out.
    for (int frame = 0; frame < frames && !runtime_.exitCode(); ++frame)
        runtime_.step();
    // At frame rate 0 no frame is stepped, so `deliver` is called on each turn instead. Otherwise
    // a late turn steps several frames but draws once.
    if (runtime_.frameRate <= 0)
        runtime_.deliver();
    else if (frames > 0 && active_)
        draw();
}

void FrameLoop::draw()
{
    runtime_.draw(list_);
    renderer_.draw(list_, window_.screen());
    window_.present();
}

}  // namespace host
