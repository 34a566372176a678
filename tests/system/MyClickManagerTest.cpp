/*
 * Sends presses, moves and releases to a white button and checks which handlers MyClickManager
 * calls and how it colours the button. The fixture's handlers add their word to one string, so a
 * single comparison proves both which events came and in what order. The later tests are about the
 * lifetime of registrations: removal by the scene, removal from inside a handler, and the end of
 * the object itself.
 */
#include "system/MyClickManager.h"

#include "support/BareRuntime.h"

#include <gmock/gmock.h>

#include <span>

namespace velmora::test {
namespace {

constexpr engine::Point kOn{50, 50};
constexpr engine::Point kOff{400, 400};

class Clicks : public testing::Test, protected BareRuntime {
protected:
    ClickHandler note(const std::string& word)
    {
        return [this, word] { heard += word + ' '; };
    }
    // Red stands for all channels, since darkening is expected to treat them alike.
    float brightness() const { return button.color.multiplier.r; }

    // The default change for a press: a button at brightness 1 goes down to 0.7.
    MyClickManager clicks{-0.3};
    engine::Clip& scene = show("<rect name='button' width='100' height='100' anchor='top-left' fill='#FFFFFF'/>");
    // Is looked up in scene, which therefore has to be declared before it.
    engine::DisplayObject& button = scene.child("button");
    engine::Input& finger = runtime.input();
    std::string heard;
};

TEST_F(Clicks, GesturesGiveTheirEventsAndLeaveTheColoursAsTheyWere)
{
    clicks.addEventListenerDownUp(button, note("down"), note("click"));
    clicks.addEventListenerMove(button, note("move"));
    clicks.addEventListenerOut(button, note("out"));
    clicks.addEventListenerOver(button, note("over"));
    // Each path starts with the press and goes on with moves. A finger that leaves loses its click
    // even if it comes back, and one pressed outside gives "over" on arrival but neither "down"
    // nor "click".
    const std::vector<std::pair<std::vector<engine::Point>, std::string>> gestures{
        {{kOn}, "over down click "},     {{kOn, {90, 90}}, "over down move click "},
        {{kOn, kOff}, "over down out "}, {{kOn, kOff, kOn}, "over down out over "},
        {{kOff, kOn}, "over "},
    };
    for (const auto& [path, expected] : gestures) {
        finger.press(path.front());
        for (const auto point : std::span{path}.subspan(1))
            finger.move(point);
        finger.release();
        EXPECT_EQ(std::exchange(heard, {}), expected);
        // Equality with the untouched transform also catches a colour left behind when the finger
        // leaves the button.
        EXPECT_EQ(button.color, engine::ColorTransform{}) << expected;
    }
}

TEST_F(Clicks, APressDarkensAllButInvisibleAreasAndThoseToldOtherwise)
{
    const auto pressedBrightness = [&] {
        finger.press(kOn);
        const float pressed = brightness();
        finger.release();
        return pressed;
    };
    // Listening for "over" alone does not make the button react to a press.
    clicks.addEventListenerOver(button, [] {});
    EXPECT_FLOAT_EQ(pressedBrightness(), 1);
    clicks.addEventListener(button, note("click"));
    clicks.setDownMeido(button, 0);
    EXPECT_FLOAT_EQ(pressedBrightness(), 1);
    // Registering again brings the default darkening back in place of the 0 set before.
    clicks.addEventListener(button, note("click"));
    EXPECT_FLOAT_EQ(pressedBrightness(), 0.7F);
    // An invisible area keeps its colour but still takes the click, the third one counted below.
    button.alpha = 0;
    EXPECT_FLOAT_EQ(pressedBrightness(), 1);
    EXPECT_EQ(heard, "click click click ");

    button.alpha = 0.5;
    // The resting brightness becomes 1 - 0.5 = 0.5, while a press still gives 0.7. The press value
    // counts from full brightness and is not added to the resting one.
    clicks.setDefaultMeido(button, -0.5);
    EXPECT_FLOAT_EQ(pressedBrightness(), 0.7F);
    EXPECT_FLOAT_EQ(brightness(), 0.5F);
    EXPECT_EQ(button.alpha, 0.5);
}

TEST_F(Clicks, AnObjectThatIsSwitchedOffIgnoresPressesAndDropsTheOneUnderWay)
{
    EXPECT_EQ(clicks.getClickFlg(button), std::nullopt);
    clicks.addEventListenerDownUp(button, note("down"), note("click"));
    finger.press(kOn);
    EXPECT_TRUE(clicks.is_down(button));
    clicks.setClickFlg(button, false);
    // The press began while the button was on, so the release must restore the colour without
    // giving a click.
    finger.release();
    EXPECT_FLOAT_EQ(brightness(), 1);
    tap(kOn);
    EXPECT_EQ(heard, "down ");
}

TEST_F(Clicks, AHandlerLearnsItsKeyAndMayRemoveEverything)
{
    // Moves the button away from the origin, so the stage's 50 has to arrive as a local 40.
    button.x = 10;
    clicks.setKey(button, 2);
    // The handler removes its own registration while it runs. Its captured text must stay readable
    // afterwards, and 40 characters are too long for the buffer inside a usual std::string. The
    // key reads 2 before the removal and 0 after it, which with the last letter gives "20x". The
    // second tap adds nothing.
    clicks.addEventListener(button, [this, text = std::string(40, 'x')](const ClickEvent& event) {
        EXPECT_EQ(event.local, engine::Point(40, 50));
        heard += std::to_string(clicks.getKey(event));
        clicks.removeEventListenerAll(scene);
        heard += std::to_string(clicks.getKey(event)) + text.back();
    });
    tap(kOn);
    tap(kOn);
    EXPECT_EQ(heard, "20x");
}

TEST_F(Clicks, RemovingAScenesRegistrationsSparesItselfAndWhatIsOutsideIt)
{
    const auto loose = engine::make<engine::Container>();
    // One object is the scene itself, one lies within it and one belongs to no scene.
    for (auto* object : std::initializer_list<engine::DisplayObject*>{&scene, &button, loose.get()})
        clicks.addEventListener(*object, [] {});
    clicks.removeEventListenerAll(scene);
    EXPECT_FALSE(clicks.hitCheck(button));
    EXPECT_TRUE(clicks.hitCheck(scene));
    EXPECT_TRUE(clicks.hitCheck(*loose));
}

TEST_F(Clicks, ARegistrationEndsWithItsObject)
{
    clicks.addEventListener(button, note("click"));
    const auto watched = button.watch();
    // Nothing else owns the scene, so the button ends with it by the next frame. From here on the
    // fixture's reference to the button must not be used.
    scene.removeFromParent();
    frames(1);
    EXPECT_TRUE(watched.expired());
    tap(kOn);
    // Going through the registrations must not trip over the object that is gone.
    clicks.removeEventListenerAll(runtime.stage());
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace velmora::test
