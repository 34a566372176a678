/*
 * Sets up an engine runtime with stub ports, a clock moved by hand and a store in memory, so that
 * a test can step frames, tap and show symbols without the game. One stub object stands in for
 * eight of the ports. Calls that can be ignored do nothing or give a plain answer, while those
 * that would need a real device or service throw. Time passes only when a test moves the clock, as
 * frames does.
 */
#pragma once

#include "engine/Container.h"
#include "engine/Library.h"
#include "engine/Runtime.h"
#include "support/ManualClock.h"
#include "support/MemoryStore.h"

#include <stdexcept>

namespace velmora::test {

// Ports with no assets and no devices. Every picture is 100 by 50, and every character is one em wide.
struct BarePorts : engine::Device,
                   engine::Assets,
                   engine::Fonts,
                   engine::Graphics,
                   engine::Audio,
                   engine::Network,
                   engine::WebPages,
                   engine::Extensions {
    // Being noreturn, it lets the overrides that call it leave out a return value. The logic_error
    // shows that a test has reached a port it should not need.
    [[noreturn]] static void absent() { throw std::logic_error{"a bare runtime has no such port"}; }

    const engine::DeviceInfo& info() const override { absent(); }
    void keepAwake(bool) override {}
    void openBrowser(const std::string&) override { absent(); }
    void trace(std::string_view) override {}
    engine::Picture picture(std::string_view name) override
    {
        // The name "Missing" is reserved for tests of a picture that cannot be found.
        return name == "Missing" ? nullptr : engine::makePicture({100, 50});
    }
    std::vector<std::string> symbolFiles() const override { return {}; }
    std::optional<std::string> text(std::string_view) const override { return std::nullopt; }
    bool has(char32_t) override { return true; }
    double advance(char32_t, bool) override { return 1; }
    engine::Glyph glyph(char32_t, engine::GlyphStyle) override { return {}; }
    engine::Pixels render(const engine::DrawList&, const engine::Rect&, int, int) override { absent(); }
    engine::Bytes encodePng(const engine::Pixels&) override { absent(); }
    double length(std::string_view) const override { absent(); }
    void preload(std::string_view) override {}
    std::unique_ptr<engine::Voice> play(std::string_view, double, double, int) override { absent(); }
    void useAmbientMode() override {}
    std::unique_ptr<engine::Transfer> get(const engine::HttpRequest&) override { absent(); }
    std::unique_ptr<engine::PageLoad> load(const engine::PageRequest&) override { absent(); }
    std::shared_ptr<engine::Extension> open(std::string_view) override { return nullptr; }
};

// A runtime on those ports, for tests of the engine's own rules.
class BareRuntime {
public:
    BarePorts bare;
    ManualClock clock;
    MemoryStore store;
    // The runtime is built from the members above, so it must stay below them: they are then
    // constructed before it and destroyed after it.
    engine::Runtime runtime{{clock, bare, bare, bare, bare, bare, store, bare, bare, bare}, 1};

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so each step finds one nominal frame gone by. At 25
            // frames a second that would be 40 milliseconds.
            clock.sinceLaunch += 1000.0 / engine::Runtime::kNominalFrameRate;
            runtime.step();
        }
    }
    void tap(engine::Point point)
    {
        // Press and release happen with no frame between them. What a tap sets off over time needs
        // a call to frames afterwards.
        runtime.input().press(point);
        runtime.input().release();
    }
    void addSymbols(const std::string& xml) { runtime.library().addSymbols("<library>" + xml + "</library>", "test"); }
    // Puts an instance of a symbol with that content on the stage.
    engine::Clip& show(const std::string& content, int frameCount = 1)
    {
        // The counter gives each call a name of its own, Test1, then Test2, so one test can show
        // several symbols. The content goes into the XML as it stands and must be well formed.
        const std::string name = "Test" + std::to_string(++symbols_);
        addSymbols("<symbol name='" + name + "' frames='" + std::to_string(frameCount) + "'>" + content + "</symbol>");
        return runtime.stage().add<engine::Clip>(name);
    }

private:
    int symbols_ = 0;
};

}  // namespace velmora::test
