/*
 * Tests which object a touch reaches and which pointer events follow, and in what order. The first
 * test asks hitTest directly; the others send moves, presses and zooms through the runtime's input
 * and compare the text that record() builds from the events.
 */
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Touches : testing::Test, velmora::test::BareRuntime {
    void record(DisplayObject& object)
    {
        connections.push_back(object.onPointer.connect([this, &object](const PointerEvent& event) {
            // Looked up by the number of the event kind, so the names must stay in the order of
            // that enumeration.
            constexpr std::array kNames{"press", "release", "move", "over", "out", "zoom"};
            events += object.name + ':' + kNames.at(static_cast<std::size_t>(event.kind)) + ' ';
        }));
    }

    std::vector<Connection> connections;
    std::string events;
};

TEST_F(Touches, HitTheTopmostVisibleThingThatTakesThem)
{
    // All are tried at (45, 45). A centred square of 99 reaches 49.5 and contains the point, the
    // ellipse of that size does not, and the mask of 20 reaches only to 10.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<rect name='top' width='99' height='99'/>", "top"},
        {"<rect name='top' width='99' height='99' alpha='0'/>", "top"},
        {"<rect name='top' width='99' height='99' visible='false'/>", "below"},
        {"<clip touch='false'><rect name='top' width='99' height='99'/></clip>", "below"},
        {"<ellipse name='top' width='99' height='99'/>", "below"},
        {"<rect name='top' width='9' height='200' rotation='-45'/>", "top"},
        {"<clip name='top' hit='0 0 50 50'/>", "top"},
        {"<clip hit='0 0 9 9'><rect name='top' width='99' height='99'/></clip>", "below"},
        {"<clip mask='m'><rect name='top' width='99' height='99'/><rect name='m' width='20' height='20'/></clip>",
         "below"},
        {"<clip mask='m'><rect name='top' width='99' height='99'/><rect name='m' width='99' height='99'/></clip>",
         "top"},
    };
    for (const auto& [content, expected] : cases) {
        Clip& clip = show("<rect name='below' width='200' height='200'/>" + content);
        EXPECT_EQ(clip.hitTest({45, 45})->name, expected) << content;
        // With its children out of play, the clip itself takes the hit.
        clip.touchChildren = false;
        EXPECT_EQ(clip.hitTest({45, 45}), &clip);
    }
}

TEST_F(Touches, RollOverComesBeforeThePressAndRollOutAfterTheRelease)
{
    Clip& clip = show(
        "<clip name='p'><rect name='a' width='20' height='20'/><rect name='b' x='50' width='20' height='20'/></clip>");
    for (const auto* path : {"p", "p.a", "p.b"})
        record(clip.child(path));

    runtime.input().move({0, 0});
    runtime.input().press({0, 0});
    // Leaves a (-10 to 10) for b (40 to 60). Both are inside p, so p gets neither out nor over.
    runtime.input().move({50, 0});
    runtime.input().release();
    EXPECT_EQ(events, "p:over a:over a:press p:press a:out b:over b:move p:move b:release p:release b:out p:out ");
}

TEST_F(Touches, ZoomArrivesOnlyInGestureMode)
{
    record(show("<rect name='a' width='20' height='20'/>").child("a"));
    // Sent before the mode is set, so it must leave no trace.
    runtime.input().zoom({0, 0}, {2, 2});
    runtime.input().mode = Input::Mode::Gestures;
    runtime.input().zoom({0, 0}, {2, 2});
    EXPECT_EQ(events, "a:zoom ");
}

}  // namespace
}  // namespace engine
