#pragma once

#include "play/support/Save.h"
#include "system/SceneId.h"

namespace velmora::test {

// The real game, launched on a save in a temporary store, and played as `drive::Driver` plays it:
//
//     Game game{Save{}.tutorialDone().stars(100), {.device = drive::DeviceKind::Android, .height = 1136}};
//     game.awaitScene("TitleScene");
//     game.tap("start_btn");
//     EXPECT_EQ(game.restart().stars(), 100);
class Game : public drive::Driver {
public:
    explicit Game(const Save& save = {}, drive::Options initial = {});

    // Kills the game and launches it again on what it had saved.
    Game& restart();

    // After a launch, without waiting for the title to end.
    void skipTitle(SceneId next = SceneId::GameScene);
    // The same, onto that planet's screen. No scene waits beneath it.
    void openPlanet(int galaxy, int planet);
    // Until the dialog has finished opening.
    void awaitOpen(const std::string& dialog);
    // Waits until the dialog has opened, and then until its button has closed it.
    void answer(const std::string& dialog, const std::string& button = "ok_btn");
    // Taps through the opening or its prompt until it has gone.
    void sitThrough(std::string_view movie);

    // Whether the log holds that line. Unlike `log` it leaves the log as it is.
    bool logged(std::string_view line) const;

    // These read the save file, not the running game.
    double stars() { return storedNumber("money"); }
    int crystals() { return static_cast<int>(storedNumber("crystal")); }
    int level(int galaxy, int planet) { return static_cast<int>(storedNumber("planetLvs", galaxy, planet)); }
    int specialLevel(int galaxy) { return static_cast<int>(storedNumber("sp_planetLvs", galaxy)); }
    // They throw if the file holds no number there.
    double storedNumber(std::string_view key);
    double storedNumber(std::string_view key, int galaxy);
    double storedNumber(std::string_view key, int galaxy, int planet);
};

}  // namespace velmora::test
