/*
 * Runs the game without a window, on a virtual clock and offscreen graphics, and lets the caller
 * decide when a frame passes. What must outlast a launch lives in Lasting and what a launch builds
 * lives in Run, so ending the game means dropping the Run. Input goes straight to the runtime,
 * while frames settles the network and pages, moves the clock and steps the game. Calls that need
 * a running game go through run, which throws when there is none.
 */
#include "drive/Driver.h"

#include "app/App.h"
#include "drive/OffscreenGraphics.h"
#include "drive/StandIns.h"
#include "drive/TemporaryFolder.h"
#include "drive/VirtualClock.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "host/AssetFolder.h"
#include "host/CurlNetwork.h"
#include "host/FileStore.h"
#include "host/FontFiles.h"
#include "host/Raster.h"
#include "host/Renderer.h"
#include "host/web/HtmlPages.h"
#include "system/Main.h"
#include "system/SceneController.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace drive {

namespace fs = std::filesystem;
using engine::Pixels;
using engine::Point;
using engine::Rect;

namespace {

constexpr std::chrono::seconds kRequestPatience{3};

// Clips park parts of themselves far off the stage, which a picture of the clip leaves out. A frame that shows
// nothing is one transparent pixel.
Rect pictureAreaOf(engine::Clip& clip)
{
    constexpr Rect kReach{-1300, -1300, 2600, 2600};
    const auto sightings = Survey{clip, kReach}.named();
    if (sightings.empty())
        return {0, 0, 1, 1};
    const auto& bounds = sightings.front().bounds;
    // Rounds outwards to whole pixels: bounds from 10.4 to 20.2 give a corner at 10 and a width of
    // 21 - 10 = 11. A side is at least 1, even where the clip has no extent.
    const Point corner{std::floor(bounds.x), std::floor(bounds.y)};
    return {corner.x, corner.y, std::max(std::ceil(bounds.right()) - corner.x, 1.0),
            std::max(std::ceil(bounds.bottom()) - corner.y, 1.0)};
}

}  // namespace

// What stays from launch to launch.
struct Driver::Lasting {
    VirtualClock clock{kDefaultClock};
    host::AssetFolder assets{host::AssetFolder::locate()};
    host::FontFiles fonts{assets};
    OffscreenGraphics graphics;
    engine::DrawList list;
    std::optional<TemporaryFolder> store;
};

// From a launch to its end.
class Driver::Run {
public:
    // A folder that the caller names is written to outlast a power cut, while the temporary one
    // only has to outlast a kill. Members are built in the order they are declared, so whatever
    // the runtime is given must be declared before it.
    Run(const Options& options, const fs::path& folder, Lasting& lasting, Record& record)
        : screen(options.width, options.height), device(options, record), audio(lasting.assets, lasting.clock, record),
          store(folder, options.store.empty() ? host::Durability::Kill : host::Durability::PowerCut),
          network(options.host.empty() ? static_cast<engine::Network&>(offline) : online),
          pages(network, lasting.assets), extensions(options.device, folder, record),
          runtime({lasting.clock, device, lasting.assets, lasting.fonts, lasting.graphics, audio, store, network, pages,
                   extensions},
                  options.seed)
    {
        runtime.density = screen.density();
    }
    // Destructors must not save what a kill would lose.
    ~Run() { store.close(); }

    host::Screen screen;
    RecordingDevice device;
    RecordingAudio audio;
    host::FileStore store;
    OfflineNetwork offline;
    host::CurlNetwork online;
    // Refers to one of the two above, so it must be declared after them. The online one is taken
    // only when the options name a host.
    engine::Network& network;
    host::HtmlPages pages;
    RecordingExtensions extensions;
    engine::Runtime runtime;
    // Declared after the runtime, so it is destroyed while the runtime and its ports still exist.
    // It stays empty after launchEmpty.
    std::optional<velmora::App> app;
    bool suspended = false;
};

Driver::Driver(Options initial) : options(std::move(initial)), lasting_(std::make_unique<Lasting>()) {}

Driver::~Driver() = default;

void Driver::launchEmpty()
{
    if (run_)
        throw std::runtime_error{"the game is already running"};
    // Starts a fresh clock at the time the old one had reached. It is assigned in place, so
    // references to the clock stay valid.
    lasting_->clock = VirtualClock{now()};
    run_ = std::make_unique<Run>(options, storeFolder(), *lasting_, record);
}

void Driver::launch()
{
    auto settings = velmora::buildSettings();
    if (!options.host.empty())
        settings.publisherHost = settings.makerHost = options.host;
    auto screens = velmora::gameScreens();
    // Comes after the host is filled in, so that the caller has the last word.
    if (options.adjust)
        options.adjust(settings, screens);
    launchEmpty();
    try {
        run_->app.emplace(std::move(settings), std::move(screens));
    } catch (...) {
        // A run left half started would make the next launch fail as already running.
        kill();
        throw;
    }
}

void Driver::quit()
{
    // A game that is already suspended is not told so a second time.
    if (!run().suspended)
        suspend();
    runtime().onExiting.emit();
    kill();
}

void Driver::kill()
{
    run_.reset();
}

bool Driver::isRunning() const
{
    return run_ != nullptr;
}

void Driver::endIfExited()
{
    // This destroys the run, so references taken from it must not be used afterwards unless
    // isRunning still holds.
    if (runtime().exitCode())
        kill();
}

Driver::Run& Driver::run()
{
    if (!run_)
        throw std::runtime_error{"the game is not running"};
    return *run_;
}

engine::Runtime& Driver::runtime()
{
    return run().runtime;
}

velmora::Main& Driver::main()  // NOLINT(bugprone-exception-escape): not the program's main
{
    if (!run().app)
        throw std::runtime_error{"the engine runs without the game"};
    return run_->app->main();
}

std::int64_t Driver::now() const
{
    return lasting_->clock.now();
}

void Driver::setClock(std::int64_t unixMilliseconds)
{
    lasting_->clock.setNow(unixMilliseconds);
}

void Driver::skip(double milliseconds)
{
    lasting_->clock.skip(milliseconds);
}

void Driver::frames(int count)
{
    auto& current = run();
    for (int frame = 0; frame < count && isRunning(); ++frame) {
        // Settling the pages can call for more from the network, so both are repeated until the
        // pages report nothing left. It happens before the tick, so the real waiting takes no game
        // time.
        do
            current.online.settle(kRequestPatience);
        while (current.pages.settle());
        lasting_->clock.tick();
        // At a frame rate of 0 the game is not stepped, and deliver is called in its place.
        if (current.runtime.frameRate > 0)
            current.runtime.step();
        else
            current.runtime.deliver();
        endIfExited();
    }
}

void Driver::awaitThat(const std::function<bool()>& condition, std::string_view what)
{
    // The condition is checked before the first frame, so one that already holds costs none. If
    // the game exits during the wait, the next call to frames throws.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMaxAwaitedFrames)
            throw std::runtime_error{"waited in vain for " + std::string{what} + "; the scene is " +
                                     scene().value_or("none")};
        frames(1);
    }
}

void Driver::await(std::string_view path)
{
    awaitThat([&] { return shown(path); }, path);
}

void Driver::awaitGone(std::string_view path)
{
    awaitThat([&] { return !shown(path); }, std::string{path} + " to go");
}

void Driver::awaitScene(std::string_view sceneClass)
{
    // The scene is compared first, so main is asked only while a game runs.
    awaitThat([&] { return scene() == sceneClass && !main().sceneController->isCurtainShown(); }, sceneClass);
}

void Driver::tap(Point point)
{
    press(point);
    frames(1);
    // The frame after the press may have ended the game, and release would then throw.
    if (!isRunning())
        return;
    release();
    frames(1);
}

void Driver::press(Point point)
{
    runtime().input().press(point);
}

void Driver::move(Point point)
{
    runtime().input().move(point);
}

void Driver::release()
{
    runtime().input().release();
}

void Driver::pinch(double factor)
{
    runtime().input().zoom(engine::kStageCentre, {factor, factor});
}

void Driver::suspend()
{
    run().suspended = true;
    runtime().input().cancel();
    runtime().onDeactivate.emit();
    // Comes after the event, so that what its handlers save is settled too.
    runtime().ports.store.settle();
}

void Driver::resume()
{
    run().suspended = false;
    runtime().onActivate.emit();
    runtime().ports.store.settle();
}

void Driver::sendStatus()
{
    run().extensions.sendStatus();
    endIfExited();
}

std::optional<std::string> Driver::scene()
{
    const auto id = run_ && run_->app ? main().sceneController->getStartClass() : std::nullopt;
    return id ? std::optional{std::string{velmora::sceneName(*id)}} : std::nullopt;
}

Survey Driver::survey()
{
    return {runtime().stage(), run().screen.shownArea()};
}

Sighting Driver::sight(std::string_view path)
{
    if (auto sighting = survey().find(path))
        return std::move(*sighting);
    throw std::runtime_error{std::string{path} + " is not shown"};
}

std::string Driver::text(std::string_view path)
{
    return object<engine::TextField>(path).text();
}

fs::path Driver::storeFolder()
{
    if (!options.store.empty())
        return options.store;
    // Made when first needed and kept in Lasting, so a later launch finds what an earlier one
    // stored.
    if (!lasting_->store)
        lasting_->store.emplace();
    return lasting_->store->path();
}

engine::StoreValue Driver::stored(std::string_view key)
{
    // A save between frames is on its way to the file.
    if (isRunning())
        run().store.settle();
    return host::FileStore::peek(storeFolder(), key);
}

const engine::DrawList& Driver::drawList()
{
    // Fills the same list each time, so a reference from an earlier call now shows the new frame.
    runtime().draw(lasting_->list);
    return lasting_->list;
}

OffscreenGraphics& Driver::graphics()
{
    return lasting_->graphics;
}

Pixels Driver::screen()
{
    const auto& list = drawList();
    return graphics().renderer().capture(list, run().screen);
}

void Driver::shot(const fs::path& file)
{
    savePng(screen(), file);
}

Pixels Driver::symbol(std::string_view name, int frame)
{
    if (isRunning())
        return drawSymbol(name, frame);
    // Classes bound to symbols count on a running game, so without one the symbol is drawn as its file lays it out.
    Driver scratch;
    scratch.launchEmpty();
    return scratch.drawSymbol(name, frame);
}

Pixels Driver::drawSymbol(std::string_view name, int frame)
{
    const auto& library = runtime().library();
    // A name without a symbol is tried as a picture, which comes back at its own size whatever the
    // frame.
    if (!library.hasSymbol(name)) {
        const auto picture = library.findPicture(name);
        if (!picture)
            throw std::runtime_error{"there is no symbol or picture named " + std::string{name}};
        return picture->pixels();
    }
    const auto clip = library.create(name);
    // Frame, position and visibility are set before the area is measured, since the survey takes
    // the clip as it stands.
    clip->gotoAndStop(frame);
    clip->setPosition({0, 0});
    clip->visible = true;
    return runtime().snapshot(*clip, pictureAreaOf(*clip));
}

void Driver::savePng(const Pixels& pixels, const fs::path& file)
{
    const auto png = host::encodePng(pixels);
    std::ofstream out{file, std::ios::binary};
    // Flushing inside the check also catches a failure that shows only when the buffer goes out to
    // the file.
    if (!out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush())
        throw std::runtime_error{"cannot write " + file.string()};
}

}  // namespace drive
