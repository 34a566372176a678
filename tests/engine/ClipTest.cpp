/*
 * Tests how clips play, place their children and report mistakes, and how signals and timers
 * behave when listeners change things in the middle of a dispatch. Each test builds small symbols
 * from markup on a bare runtime, steps it with frames() and compares what was called or where
 * things stand. Connections are kept in variables because a listener goes when its Connection
 * does.
 */
#include "engine/Bitmap.h"
#include "engine/Tween.h"
#include "support/BareRuntime.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Clips : testing::Test, velmora::test::BareRuntime {};

TEST_F(Clips, AFrameRunsTimersThenClipsThenScriptsThenTweensThenHandlers)
{
    std::vector<std::string> order;
    Clip& first = show("", 5);
    Clip& second = show("", 5);
    // Registered in about the reverse of the order expected below, so the order of registration
    // cannot explain the result.
    const auto handler = runtime.onFrame.connect([&] { order.emplace_back("handler"); });
    Tween tween;
    tween.start(Motion::wait(0.01), [&] { order.emplace_back("tween"); });
    first.setFrameScript(2, [&] { order.push_back("script sees " + std::to_string(second.currentFrame())); });
    const auto timer =
        runtime.after(10, [&] { order.push_back("timer sees " + std::to_string(first.currentFrame())); });

    // In the first frame the timer still sees frame 1, and both clips have moved to 2 before the
    // script runs. The second frame leaves only the handler, as the timer and the tween fire once.
    frames(2);
    EXPECT_THAT(order, ElementsAre("timer sees 1", "script sees 2", "tween", "handler", "handler"));
}

TEST_F(Clips, PlayOffStageWrapAndRunScriptsOnceForEachEntry)
{
    struct Counting : Clip {
        Counting() : Clip("Loop")
        {
            setFrameScript(1, [this] { ++entries; });
        }
        int entries = 0;
    };
    addSymbols("<symbol name='Loop' frames='3'/>");
    const auto clip = make<Counting>();
    // The script of frame 1 has run without a step or a stage. Three frames then go 2, 3, 1 and
    // enter it again.
    EXPECT_EQ(clip->entries, 1);

    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->entries, 2);

    // Going to the frame where the clip already stands counts as an entry too.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->entries, 3);
    clip->play();
    frames(1);
    EXPECT_EQ(clip->entries, 3);
    EXPECT_FALSE(show("").isPlaying());
}

TEST_F(Clips, KeysMoveOnlyWhatTheyNameAndLabelsKeepFrameOrder)
{
    Clip& clip = show(R"(<label name="close" frame="6"/><label name="open" frame="2"/><stop frame="5"/>
        <rect name="box" width="10" height="10" during="2-3 5-"><key frame="1" x="0"/><key frame="5" x="100"/></rect>)",
                      8);
    DisplayObject& box = clip.child("box");
    box.y = 7;

    std::vector<bool> shown;
    // The sample is taken before the step, so the six values are for frames 1, 2, 3, 4, 5 and 5
    // again, where the stop holds the clip.
    for (int i = 0; i < 6; ++i, frames(1))
        shown.push_back(box.visible);
    EXPECT_THAT(shown, ElementsAre(false, true, true, false, true, true));
    EXPECT_EQ(clip.currentFrame(), 5);

    clip.gotoAndPlay("open");
    // Frame 2 is a quarter of the way from key 1 to key 5, so x is 25. No key names y, so the 7
    // set by hand stays.
    EXPECT_EQ(box.position(), (Point{25, 7}));
    EXPECT_EQ(clip.labels().front().name, "open");
    EXPECT_EQ(clip.currentLabel(), "open");
}

TEST_F(Clips, ParametersAndSplicedKeysReachTheirElements)
{
    addSymbols(R"(<symbol name="Rise" with-top="-10"><key frame="1" y="0"/><key frame="3" y="{top}"/></symbol>
        <symbol name="Tag" with-width="20"><rect name="body" width="{width}" height="4"/></symbol>)");
    Clip& clip =
        show(R"(<clip><clip name="tag" symbol="Tag" with-width="60"><use symbol="Rise" with-top="-40"/></clip></clip>
        <clip name="plain" symbol="Tag"><use symbol="Rise" with-top="-40"/></clip>)",
             3);
    // One step leads to frame 2, halfway from 0 to the given -40, hence -20 below; the default of
    // -10 would give -5. Without a given width, "plain" falls back to 20.
    frames(1);
    EXPECT_EQ(clip.child("tag.body").width(), 60);
    EXPECT_EQ(clip.child("plain").width(), 20);
    EXPECT_EQ(clip.child("plain").y, -20);
}

TEST_F(Clips, MistakesNameTheSymbolAndTheCulprit)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<rect width='1' height='1' colour='#000000'/>", "colour"},
        {"<picture src='Missing'/>", "Missing"},
        {"<clip symbol='Nowhere'/>", "Nowhere"},
        {"<clip x='far'/>", "far"},
        {"<text>{caption}</text>", "caption"},
        {"<sprite/>", "sprite"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { show(mistake.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test"), HasSubstr(mistake.second))));
    EXPECT_THAT([&] { show("").child("ok_btn"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test"), HasSubstr("ok_btn"))));
}

TEST_F(Clips, WidthCountsHiddenChildrenAndComesBackFromZero)
{
    Clip& clip = show("<picture src='A' anchor='left'/><picture src='A' x='150' visible='false'/>");
    // The first picture covers 0 to 100 and the hidden one, centred on 150, covers 100 to 200.
    EXPECT_EQ(clip.width(), 200);
    // Leaves a scale of 0, from which no width can be worked back. The next call has to use the
    // unscaled 200: 50 / 200 = 0.25.
    clip.setWidth(0);
    clip.setWidth(50);
    EXPECT_EQ(clip.scaleX, 0.25);
}

TEST_F(Clips, AnObjectRemovedInItsOwnCallbackLivesUntilTheFrameEnds)
{
    Clip& scripted = show("", 3);
    Clip& tapped = show("<rect width='100' height='100'/>");
    const auto scriptedLife = scripted.watch();
    const auto tappedLife = tapped.watch();
    scripted.setFrameScript(2, [&] {
        scripted.removeFromParent();
        // Touches the clip after its removal, which is valid only while something still keeps it
        // alive.
        scripted.x = 1;
    });
    Connection touch = tapped.on(Pointer::Press, [&](const PointerEvent&) {
        touch.disconnect();
        tapped.removeFromParent();
    });
    bool aliveInHandler = false;
    const auto handler =
        runtime.onFrame.connect([&] { aliveInHandler = !scriptedLife.expired() && !tappedLife.expired(); });

    tap({0, 0});
    frames(1);
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(scriptedLife.expired());
    EXPECT_TRUE(tappedLife.expired());
}

TEST_F(Clips, ADispatchSkipsListenersThatGoAndThoseThatCome)
{
    Signal<> signal;
    std::string calls;
    Connection second;
    Connection late;
    const auto first = signal.connect([&] {
        calls += '1';
        // The second listener goes before its turn and the late one comes during the dispatch, so
        // neither is called.
        second.disconnect();
        late = signal.connect([&] { calls += 'L'; });
    });
    second = signal.connect([&] { calls += '2'; });
    signal.emit();
    EXPECT_EQ(calls, "1");
}

TEST_F(Clips, AListenerMayDestroyItsSignalAndThoseAfterItAreStillCalled)
{
    auto signal = std::make_unique<Signal<int>>();
    std::string calls;
    std::vector<Connection> connections;
    connections.push_back(signal->connect([&](int value) {
        calls += std::to_string(value);
        // Destroys the signal while it is emitting. The second listener still gets the 1 and adds
        // "2".
        signal.reset();
    }));
    connections.push_back(signal->connect([&](int value) { calls += std::to_string(value + 1); }));
    signal->emit(1);
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(calls, "12");
}

TEST_F(Clips, AListenerThatGoesMeanwhileIsForgottenOnceTheDispatchEnds)
{
    Signal<> signal;
    int calls = 0;
    std::vector<Connection> connections;
    for (int i = 0; i < 3; ++i)
        connections.push_back(signal.connect([&] {
            ++calls;
            // Drops all three connections, the running listener's own among them, so the other two
            // are not called.
            connections.clear();
        }));
    signal.emit();
    EXPECT_EQ(calls, 1);
    connections.push_back(signal.connect([&] { ++calls; }));
    // The copy shares the listener: one call through each signal brings calls from 1 to 3.
    const auto copy = signal;
    signal.emit();
    copy.emit();
    EXPECT_EQ(calls, 3);
}

TEST_F(Clips, AClipThatStopsAndPlaysAgainGoesOnOnceAFrameFromWhereItStood)
{
    Clip& clip = show("", 5);
    frames(2);
    clip.stop();
    frames(3);
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.play();
    // A second play() must not make the clip move twice a frame: it goes from 3 to 4.
    clip.play();
    frames(1);
    EXPECT_EQ(clip.currentFrame(), 4);
    clip.stop();
    clip.play();
    // 5, 1, 2: the clip wraps as if it had not been stopped.
    frames(3);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.gotoAndStop(5);
    frames(2);
    clip.gotoAndPlay(2);
    frames(1);
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST_F(Clips, TheScriptOfAClipThatStandsStillRunsWhenAFrameIsEnteredAndKeepsItsPlace)
{
    std::string order;
    Clip& first = show("", 3);
    Clip& second = show("", 3);
    first.setFrameScript(3, [&] { order += '1'; });
    second.setFrameScript(3, [&] { order += '2'; });
    first.stop();
    // "first" stands still while "second" goes 2, 3, 1, 2 and writes one "2". In the next frame
    // both enter 3, and "first" still runs before "second", which gives "212".
    frames(4);
    first.gotoAndStop(2);
    first.play();
    frames(1);
    EXPECT_EQ(first.currentFrame(), 3);
    EXPECT_EQ(second.currentFrame(), 3);
    EXPECT_EQ(order, "212");
}

TEST_F(Clips, TimersKeepTheirBeatAndSkipMissedTicks)
{
    int ticks = 0;
    const auto timer = runtime.every(1000, [&] { ++ticks; });
    frames(48);
    EXPECT_EQ(ticks, 2);
    // Ten seconds pass at once. The first deliver() makes one tick for all the missed ones and the
    // second makes none.
    clock.sinceLaunch += 10'000;
    runtime.deliver();
    runtime.deliver();
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
