#pragma once

#include "bench/Figures.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/DrawList.h"

namespace velmora::test {
class Save;
}

namespace bench {

// Plays the game as a window would, and times every frame. Frames are booked to the screen that was last named, or to
// the scene changes while the curtain is shown. Bare frames are drawn in between, so that both see the same load.
class Player {
public:
    // Ends any game that runs, and launches one on that save, which is written as safely as a player's.
    void launch(const velmora::test::Save& save);
    // The screen that the next frames belong to.
    void on(std::string screen) { screen_ = std::move(screen); }
    // From now on nothing is timed, and a scene is drawn only on arrival.
    void hurry() { hurries_ = true; }
    void draw() { present(game_.drawList()); }

    void frames(int count);
    void awaitThat(const std::function<bool()>& condition, std::string_view what);
    void await(std::string_view path);
    void awaitGone(std::string_view path);
    // These two close an interstitial that comes in the way.
    void awaitScene(std::string_view sceneClass);
    void awaitWarp();

    void tap(std::string_view path) { tap(game_.bounds(path).centre()); }
    void tap(engine::Point point) { drag(point, point, 0); }
    void drag(engine::Point from, engine::Point to, int frameCount);

    // Clears the screen and draws one backdrop. Gives the time that it took.
    double drawBare();

    drive::Driver& game() { return game_; }
    const std::vector<ScreenTimes>& screens() const { return screens_; }

private:
    void frame(const std::function<void()>& input = {});
    void present(const engine::DrawList& list);
    void passInterstitial();
    bool isChangingScene();
    ScreenTimes& timesOf(std::string_view screen);

    std::optional<drive::TemporaryFolder> store_;
    drive::Driver game_;
    engine::DrawList bare_;
    std::string screen_;
    std::vector<ScreenTimes> screens_;
    bool hurries_ = false;
};

}  // namespace bench
