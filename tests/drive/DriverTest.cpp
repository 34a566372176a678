/*
 * Tests the driver that runs the game without a window, and the script language on top of it. The
 * Driver tests launch an empty runtime or a Game, act through paths, taps, frames and clocks, and
 * then read bounds, logs or stored values. The Script tests feed whole command texts to runScript
 * through run() and look at the JSON answers, one for each command.
 */
#include "drive/Script.h"
#include "drive/TemporaryFolder.h"
#include "engine/Library.h"
#include "host/Raster.h"
#include "play/support/Game.h"
#include "play/support/WebServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace drive {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using velmora::test::Game;
using velmora::test::Save;

// A desk with several keys of the same name: two in view, one hidden, one far to the right and one
// above the top edge. Key has a second rectangle 3000 to the right, so the centres at x 100
// expected below hold only if bounds leave it out.
constexpr const char* kSymbols = R"(<library>
  <symbol name="Key"><rect width="100" height="40" fill="#FFFFFF"/><rect x="3000" width="9" height="9" fill="#FFFFFF"/></symbol>
  <symbol name="Desk">
    <clip name="lower" y="100"><clip><clip name="ok_btn" symbol="Key" x="100"/></clip></clip>
    <clip name="upper" y="300">
      <clip name="ok_btn" symbol="Key" x="100"/>
      <text name="label" x="300" width="200" height="40">확인</text>
    </clip>
    <clip name="hidden" y="500" visible="false"><clip name="ok_btn" symbol="Key" x="100"/></clip>
    <clip name="parked" x="3000" y="500"><clip name="ok_btn" symbol="Key"/></clip>
    <clip name="above" symbol="Key" x="320" y="-50"/>
  </symbol>
</library>)";

// Gives the clip a class name that differs from its symbol, so that a path may be tried with
// either.
class OfficeDesk : public engine::Clip {
public:
    OfficeDesk() : Clip("Desk") {}
};

// The launch comes first because it makes the runtime that holds the library and the stage; the
// symbols must be there before OfficeDesk asks for "Desk".
void showDesk(Driver& driver)
{
    driver.launchEmpty();
    driver.runtime().library().addSymbols(kSymbols, "test");
    driver.runtime().stage().add<OfficeDesk>();
}

TEST(Driver, PathsFindTheTopmostShownMatch)
{
    Driver driver;
    showDesk(driver);
    // "upper" is drawn after "lower", so a bare ok_btn means the one at y 300. "lower.ok_btn" also
    // passes over the unnamed clip between the two names.
    const std::vector<std::pair<const char*, double>> found{
        {"ok_btn", 300}, {"Key", 300}, {"lower.ok_btn", 100}, {"OfficeDesk.lower.Key", 100}, {"Desk.ok_btn", 300}};
    for (const auto& [path, y] : found)
        EXPECT_EQ(driver.bounds(path).centre(), engine::Point(100, y)) << path;
    // In turn: an invisible parent, a place off to the right, a place above the top, names in the
    // wrong order, a label that belongs to the other clip, part of a name, and no name.
    for (const char* path : {"hidden.ok_btn", "parked", "above", "lower.Desk.ok_btn", "lower.label", "ok", ""})
        EXPECT_FALSE(driver.shown(path)) << path;
    EXPECT_EQ(driver.text("upper.label"), "확인");
    EXPECT_THROW(driver.text("ok_btn"), std::runtime_error);

    driver.kill();
    // "above" reaches from y -70 to -30. It is out of view at the default height and in view at
    // 1136.
    driver.options.height = 1136;
    showDesk(driver);
    EXPECT_TRUE(driver.shown("above"));
}

TEST(Driver, ATapGoesThroughRealHitTesting)
{
    Driver driver;
    showDesk(driver);
    int releases = 0;
    const auto listening = driver.object("lower.ok_btn").on(engine::Pointer::Release, [&](auto&) { ++releases; });
    driver.tap("lower.ok_btn");
    // Puts the upper key exactly over the lower one. The second tap aims at the lower key but
    // lands on the one above, so releases stays at 1.
    driver.object("upper").y = 100;
    driver.tap("lower.ok_btn");
    EXPECT_EQ(releases, 1);
}

TEST(Driver, FramesMoveBothClocksAndAtFrameRateZeroOnlyTimersRun)
{
    Driver driver;
    driver.launchEmpty();
    auto& runtime = driver.runtime();
    int frames = 0;
    int ticks = 0;
    const auto stepping = runtime.onFrame.connect([&] { ++frames; });
    const auto ticking = runtime.every(1000, [&] { ++ticks; });

    // 24 frames are one second: 24 frame signals and one tick. The 48 at frame rate 0 pass two
    // more seconds, which give two ticks and no frame signal.
    driver.frames(24);
    driver.moveClock(-5000);
    runtime.frameRate = 0;
    driver.frames(48);
    EXPECT_EQ(std::pair(frames, ticks), std::pair(24, 3));
    EXPECT_EQ(runtime.uptime(), 3000);
    // Moving the clock shifts the time of day and not the uptime: 3000 ms have passed, and 3000 -
    // 5000 leaves -2000.
    EXPECT_EQ(runtime.now(), kDefaultClock - 2000);
}

TEST(Driver, QuittingSavesAndAKillDoesNotEvenFromADestructor)
{
    struct Saver : engine::Container {
        // Tries to write while the runtime is being torn down, which a kill has to keep from
        // reaching the store.
        ~Saver() override { engine::runtime().ports.store.flush(); }
    };
    Game game{Save{}.tutorialDone().planet(2, 3, 4).stars(77)};
    game.runtime().stage().add<Saver>();
    // An unsaved change. If the flush got through, the restart would not find the 77 stars of the
    // save.
    game.runtime().ports.store.set("money", 1);
    EXPECT_EQ(game.restart().stars(), 77);
    EXPECT_EQ(game.level(2, 3), 4);

    game.setClock(1'900'000'000'000);
    game.quit();
    // The clock is set in milliseconds and the stored time is in seconds.
    EXPECT_EQ(game.storedNumber("lastAppData"), 1'900'000'000);
}

TEST(Driver, AsInTheWindowSuspendingDropsTheFingerAndQuittingDoesNotDeactivateAgain)
{
    Driver driver;
    showDesk(driver);
    int releases = 0;
    int deactivations = 0;
    const auto touching = driver.object("ok_btn").on(engine::Pointer::Release, [&](auto&) { ++releases; });
    const auto listening = driver.runtime().onDeactivate.connect([&] { ++deactivations; });
    // The finger is still down when the driver suspends, so the later release must reach nobody.
    // Quitting after that must not signal a second deactivation.
    driver.press(driver.bounds("ok_btn").centre());
    driver.suspend();
    driver.release();
    driver.quit();
    EXPECT_EQ(std::pair(releases, deactivations), std::pair(0, 1));
}

TEST(Driver, ASymbolThatShowsNothingIsATransparentPicture)
{
    Driver driver;
    driver.launchEmpty();
    driver.runtime().library().addSymbols(R"(<library><symbol name="Void"/></library>)", "test");
    // Four zero bytes are a single RGBA pixel, so even an empty symbol gives a picture with a
    // size.
    EXPECT_THAT(driver.symbol("Void").rgba, ElementsAre(0, 0, 0, 0));
}

TEST(Driver, PhonesRecordTheirExtensionsAndDesktopsHaveNone)
{
    Driver driver{{.device = DeviceKind::Ios}};
    driver.launchEmpty();
    const auto& ports = driver.runtime().ports;
    const auto extension = ports.extensions.open("any");
    // One argument of each kind, to fix how each is written to the log; bytes appear as their
    // number only.
    extension->call("show", {std::string{"top"}, true, 3, 1.5, engine::Bytes(4)});
    ports.device.openBrowser("http://example.invalid/");
    ports.audio.play("Stage1Sound", 0, 1, 1);
    EXPECT_THAT(driver.log(), ElementsAre("extension show top true 3 1.5 <4 bytes>", "browser http://example.invalid/",
                                          "sound Stage1Sound"));
    // Reading the log empties it, so a second read finds nothing.
    EXPECT_THAT(driver.log(), ElementsAre());

    // The handler ends the runtime from inside the signal that the driver is sending; sendStatus()
    // has to survive that.
    const auto listening = extension->onStatus.connect([] { engine::runtime().exit(0); });
    driver.sendStatus();
    EXPECT_FALSE(driver.isRunning());

    // The options count at the next launch, so one driver can go from phone to desktop.
    driver.options.device = DeviceKind::Windows;
    driver.launchEmpty();
    EXPECT_EQ(driver.runtime().ports.extensions.open("any"), nullptr);
}

TEST(Driver, ARequestIsAnsweredInTheNextFrameAndOnlyWithAHost)
{
    const velmora::test::WebServer server{[](httplib::Server& routes) {
        routes.Get("/slow", [](const auto&, auto& out) {
            // Far slower than a frame, so the answer is there after frames(1) only if the driver
            // waits for it.
            std::this_thread::sleep_for(std::chrono::milliseconds{30});
            out.set_content("here", "text/plain");
        });
    }};
    for (const auto& host : {server.host(), std::string{}}) {
        Driver driver{{.host = host}};
        driver.launchEmpty();
        // Empty until the callback runs. An empty optional equals neither true nor false, so a
        // request that is never answered fails the check for both hosts.
        std::optional<bool> succeeded;
        const auto request = driver.runtime().fetch({server.url("/slow")}, [&](auto& got) { succeeded = got.ok(); });
        driver.frames(1);
        EXPECT_EQ(succeeded, !host.empty());
    }
}

// The answers, and whether the script succeeded.
std::pair<std::vector<json>, bool> run(const std::string& script)
{
    std::istringstream commands{script};
    std::stringstream output;
    const bool succeeded = runScript(commands, output);
    std::vector<json> answers;
    for (std::string line; std::getline(output, line);)
        answers.push_back(json::parse(line));
    return {answers, succeeded};
}

TEST(Script, PlaysTheRealGameAndAnswersEveryCommand)
{
    const TemporaryFolder temporary;
    const auto folder = temporary.path().string();
    // The blank line and the comment line get no answer, which leaves 16 for the 16 commands.
    // Answer 0 is the scene before any launch, a null that still counts as ok.
    const auto [answers, succeeded] = run("scene\n"
                                          "symbol AppIcon " +
                                          folder +
                                          "/icon.png\n"
                                          "\n# a line without a command\n"
                                          "device android 320x568  # and a comment after one\n"
                                          "store " +
                                          folder +
                                          "\n"
                                          "clock 1700000000000\nclock +9000\nclock -2000\nlaunch\nsuspend\nkill\n"
                                          "launch\nawait scene TitleScene\nshot " +
                                          folder +
                                          "/title.png\n"
                                          "shown Loading\nscene\ntree\n");
    ASSERT_TRUE(succeeded) << json(answers);
    ASSERT_EQ(answers.size(), 16U);
    EXPECT_EQ(answers[0], json::parse(R"({"ok":true,"value":null})"));
    EXPECT_EQ(answers[13]["value"], false);
    EXPECT_EQ(answers[14]["value"], "TitleScene");
    EXPECT_THAT(answers[15].dump(), testing::HasSubstr("Main.TitleScene"));
    // 1700000000000 + 9000 - 2000 ms, in whole seconds. A new driver on the same folder reads it
    // back from disk.
    EXPECT_EQ(Driver{{.store = folder}}.stored("lastAppData"), 1'700'000'007);
    EXPECT_EQ(host::decodePicture(folder + "/title.png").height, 568);
    EXPECT_GT(host::decodePicture(folder + "/icon.png").width, 0);
}

TEST(Script, FilesAndFoldersMayHaveSpacesInTheirNames)
{
    const TemporaryFolder temporary;
    const auto folder = (temporary.path() / "my save").string();
    // The folder and both files have spaces, yet the note after " #" and the 2 after the symbol's
    // file must not become part of a name.
    const auto [answers, succeeded] = run("store " + folder + "\nlaunch\nshot " + folder + "/a shot.png # note\n" +
                                          "symbol Walk_1_1 " + folder + "/step 2.png 2\nquit");
    ASSERT_TRUE(succeeded) << json(answers);
    for (const char* file : {"/vesk.json", "/a shot.png", "/step 2.png"})
        EXPECT_TRUE(std::filesystem::exists(folder + file)) << file;
}

TEST(Script, AFailureIsAnsweredAndTheScriptGoesOn)
{
    // In each script the last command is the one that fails; those before it only set the stage.
    for (const std::string script :
         {"dance", "frames 1", "device toaster", "device ios 0x5", "clock soon", "symbol Nothing x.png", "launch now",
          "launch\nlaunch", "launch\nseed 2", "launch\nframes -1", "launch\ntap nothing", "launch\ntap nan 1",
          "launch\nawait nothing", "launch\nshot /nowhere/x.png", "launch\nquit\ntree"}) {
        const auto [answers, succeeded] = run(script + "\nscene");
        EXPECT_FALSE(succeeded) << script;
        // The added "scene" is answered last, so the failed command has the last answer but one.
        EXPECT_EQ(answers.end()[-2]["ok"], false) << script;
        EXPECT_TRUE(answers.end()[-2]["error"].is_string()) << script;
        EXPECT_EQ(answers.back()["ok"], true) << script;
    }
}

}  // namespace
}  // namespace drive
