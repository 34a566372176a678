/*
 * Feeds a pacer with clock readings and a touch translator with hand-made SDL events, and checks
 * what comes out. The pacer takes its time as a number, so its test never sleeps. For input, the
 * fixture launches an empty driver, lets a container over the whole stage listen, and sorts the
 * pointer events it hears into taps, zooms and moves, which the tests compare in stage units.
 */
#include "engine/Container.h"
#include "engine/Shape.h"
#include "host/FramePacer.h"
#include "host/Touches.h"

#include "drive/Driver.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using engine::Point;
using engine::Pointer;

TEST(FramePacer, KeepsTheRateCatchesUpWithinItsBoundAndOwesNothingAfterASleep)
{
    // Frames fall due every 1000 / 24 = 41.67 ms from zero, so the last one in the loop is number
    // 239 at 9958.3 ms, which makes 240. By 10210 six more are due, 10000 to 10208.3, and the next
    // comes at 10250.
    FramePacer pacer;
    int frames = 0;
    for (int now = 0; now < 10'000; now += 7)
        frames += pacer.takeDue(now, 24);
    EXPECT_EQ(frames, 240);

    EXPECT_EQ(pacer.takeDue(10'210, 24), 6);
    EXPECT_NEAR(*pacer.wait(10'210), 40, 0.001);
    EXPECT_EQ(pacer.takeDue(60'010, 24), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.takeDue(60'011, 24), 0);

    // At rate zero nothing falls due and there is no time to wait for. When a rate returns, the
    // pause counts as one frame, not as 38 seconds of them.
    EXPECT_EQ(pacer.takeDue(61'000, 0), 0);
    EXPECT_FALSE(pacer.wait(61'000));
    EXPECT_EQ(pacer.takeDue(99'000, 24), 1);
}

class TouchesTest : public testing::Test {
protected:
    TouchesTest()
    {
        driver.launchEmpty();
        auto& area = driver.runtime().stage().add<engine::Container>();
        area.hitArea = engine::kStageWithMargins;
        driver.runtime().input().mode = engine::Input::Mode::Gestures;
        touches.emplace(driver.runtime().input());
        listening = area.onPointer.connect([this](const engine::PointerEvent& event) {
            if (event.kind == Pointer::Zoom)
                zooms.push_back(event.zoom.x);
            else if (event.kind == Pointer::Press || event.kind == Pointer::Release)
                taps.push_back(event.position);
            else if (event.kind == Pointer::Move)
                moves.push_back(std::round(event.position.x));
        });
    }

    // A wide window on a dense display: the stage is 960 pixels across and begins at pixel 120.
    void send(const SDL_Event& event) { touches->handle(event, {1200, 1440}, {600, 720}); }

    // With 1.5 pixels to a stage unit, window point 75, 180 is pixel 150, 360 and stage point (150
    // - 120) / 1.5 = 20, 360 / 1.5 = 240.
    void mouse(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event event{type};
        event.button = {type, 0, 0, 0, button, 0, 1, 0, x, y};
        send(event);
    }

    void finger(Uint32 type, SDL_FingerID id, float x)
    {
        SDL_Event event{type};
        event.tfinger = {type, 0, 0, id, x, 0.5, 0, 0, 1, 0};
        send(event);
    }

    drive::Driver driver;
    std::optional<Touches> touches;
    engine::Connection listening;
    std::vector<Point> taps;
    std::vector<double> zooms;
    std::vector<double> moves;
};

TEST_F(TouchesTest, TheLeftButtonIsAFingerAndTheWheelZooms)
{
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        mouse(SDL_MOUSEBUTTONDOWN, button, 75, 180);
        mouse(SDL_MOUSEBUTTONUP, button, 75, 180);
    }
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    for (const float notches : {1.0F, -1.0F}) {
        wheel.wheel.preciseY = notches;
        send(wheel);
    }
    EXPECT_THAT(taps, testing::ElementsAre(Point{20, 240}, Point{20, 240}));
    EXPECT_THAT(zooms, testing::ElementsAre(testing::Gt(1), testing::Lt(1)));
}

TEST_F(TouchesTest, ATremblingFingerRestsUntilItHasLeftItsSpotOnce)
{
    finger(SDL_FINGERDOWN, 7, 0.5);
    // In stage units these are 320, 328, 312, 340 and 324: 8 units off is still rest, 20 is a
    // move, and from then on even a way back towards the start counts.
    for (const float x : {0.5F, 0.51F, 0.49F, 0.525F, 0.505F})
        finger(SDL_FINGERMOTION, 7, x);
    finger(SDL_FINGERUP, 7, 0.505);
    EXPECT_THAT(moves, testing::ElementsAre(340, 324));

    moves.clear();
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 75, 180);
    SDL_Event motion{};
    for (const int x : {78, 90}) {
        motion.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, x, 180, 0, 0};
        send(motion);
    }
    EXPECT_THAT(moves, testing::ElementsAre(40));
}

TEST_F(TouchesTest, ASecondFingerTurnsAPressIntoAPinch)
{
    finger(SDL_FINGERDOWN, 7, 0.5);
    finger(SDL_FINGERDOWN, 3, 0.625);
    // The gap between the fingers grows from 0.125 to 0.25 of the window, a zoom of 2. The first
    // press stays the only tap: no finger's lifting adds a release.
    finger(SDL_FINGERMOTION, 3, 0.75);
    finger(SDL_FINGERUP, 7, 0.5);
    finger(SDL_FINGERUP, 3, 0.75);
    EXPECT_THAT(taps, testing::ElementsAre(engine::kStageCentre));
    EXPECT_THAT(zooms, testing::ElementsAre(2));
}

}  // namespace
}  // namespace host
