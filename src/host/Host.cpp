/*
 * Builds the engine's ports, hands them to a runtime, launches the application and runs the frame
 * loop. The order of the locals matters: they are destroyed in reverse, so the application goes
 * before the runtime, and the runtime before the ports it was given.
 */
#include "host/Host.h"

#include "engine/Runtime.h"
#include "host/AssetFolder.h"
#include "host/CurlNetwork.h"
#include "host/FileStore.h"
#include "host/FontFiles.h"
#include "host/FrameLoop.h"
#include "host/Machine.h"
#include "host/Renderer.h"
#include "host/Speaker.h"
#include "host/Window.h"
#include "host/web/HtmlPages.h"

#include <SDL_filesystem.h>

#include <iostream>
#include <random>

namespace host {

namespace {

// SDL creates the folder if need be and hands over a string that must be freed with `SDL_free`.
std::filesystem::path dataFolder(const std::string& name)
{
    const Owned<char, SDL_free> path{SDL_GetPrefPath("", name.c_str())};
    if (!path)
        throw std::runtime_error{std::string{"there is no folder to save in: "} + SDL_GetError()};
    return path.get();
}

}  // namespace

int run(const std::string& name, const Launcher& launch)
try {
    // Comes first, so that a signal during the start is remembered and ends the loop at its first
    // check.
    FrameLoop::catchSignals();
    SystemClock clock;
    AssetFolder assets{AssetFolder::locate()};
    FontFiles fonts{assets};
    FileStore store{dataFolder(name)};
    Window window{name, assets.picture("AppIcon")};
    Renderer renderer;
    Speaker speaker{assets, clock};
    SystemDevice device{window.screen()};
    CurlNetwork network;
    HtmlPages pages{network, assets};
    SystemExtensions extensions{dataFolder(name)};

    engine::Runtime runtime{
        {clock, device, assets, fonts, renderer, speaker.audio(), store, network, pages, extensions},
        std::random_device{}()};
    // The loop sets this on each turn, but the launcher runs before the first one.
    runtime.density = window.screen().density();
    const auto application = launch();
    return FrameLoop{runtime, window, renderer}.run();
} catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace host
