/*
 * Puts the scene controller through replacing, pushing and returning, and checks which operations
 * the scenes receive, in what order and on which frame. The shell's scenes merely record what is
 * asked of them, so a test makes a request, lets some frames pass or settles, and then reads the
 * record. Reading it with calls() also empties it, so each expectation covers just what happened
 * since the one before. A change shows the old scene until its eighth frame and starts the new one
 * on its twentieth, and many tests count on those two numbers.
 */
#include "system/Shell.h"

#include <numeric>

namespace velmora::test {
namespace {

using enum SceneId;
using testing::ElementsAre;

// The main scene, with those pushed over it.
void stack(Shell& shell, std::initializer_list<SceneId> pushed)
{
    // Each change runs to the end of its curtain before the next is asked for, so a test begins
    // with a running scene and no change under way.
    sceneController().toScene(GameScene);
    shell.settle();
    for (const auto id : pushed) {
        sceneController().addScene(id);
        shell.settle();
    }
    // Drops what the set-up recorded, so that the test's first reading holds its own operations
    // alone.
    shell.calls();
}

int framesUntilStart(Shell& shell)
{
    int frames = 0;
    // Gives 0 if a scene is already running. The limit turns a curtain that stays shut into a
    // wrong count of 100 instead of an endless loop.
    for (; !sceneController().getStartScene() && frames < 100; ++frames)
        shell.frames(1);
    return frames;
}

int scenesOnDisplay()
{
    // The display also holds things that are not scenes, such as the black bars and the frame
    // meter, so the children are told apart by type.
    const auto isScene = [](const auto& child) { return dynamic_cast<IFScene*>(child.get()) != nullptr; };
    return static_cast<int>(std::ranges::count_if(Main::getInstance().children(), isScene));
}

TEST(SceneController, AReplaceRemovesAtOnceDeletesAtTheSwapAndStartsAtTheGate)
{
    Shell shell;
    stack(shell, {UpgradeScene, ArtifactScene});

    sceneController().toScene(ShopScene);
    EXPECT_THAT(shell.calls(), ElementsAre("ArtifactScene _remove", "UpgradeScene _remove", "GameScene _remove"));
    // Seven frames are one short of the swap: the old scenes have been told to go, but none is
    // deleted yet.
    shell.frames(7);
    EXPECT_THAT(shell.calls(), ElementsAre());
    shell.frames(1);
    EXPECT_THAT(shell.calls(), ElementsAre("ArtifactScene _delete", "UpgradeScene _delete", "GameScene _delete"));
    // The 8 frames already run belong to the change, so the new scene starts 12 frames after the
    // swap.
    EXPECT_EQ(8 + framesUntilStart(shell), 20);
    EXPECT_THAT(shell.calls(), ElementsAre("ShopScene _start"));
    EXPECT_EQ(sceneController().getTaikiClass(), std::nullopt);
    // Of the three scenes replaced, the one that was on top counts as the scene before.
    EXPECT_EQ(sceneController().getBeforeClass(), ArtifactScene);
}

TEST(SceneController, ReturnsWakeTheVeryScenesThatWaited)
{
    Shell shell;
    auto& scenes = sceneController();
    stack(shell, {UpgradeScene, ArtifactScene});
    // With two scenes pushed, the one directly below the top is the first to return to and the
    // bottom one the second. The pointer is kept to show later that the same object wakes, not a
    // new one of its class.
    const auto* upgrade = scenes.getTaikiScene();
    EXPECT_EQ(scenes.getTaikiAndTaikiClass(), GameScene);
    EXPECT_EQ(scenesOnDisplay(), 1);

    scenes.toTaikiFukki();
    shell.settle();
    EXPECT_THAT(shell.calls(), ElementsAre("ArtifactScene _remove", "ArtifactScene _delete", "UpgradeScene _fukki"));
    EXPECT_EQ(scenes.getStartScene(), upgrade);
    EXPECT_EQ(scenes.getTaikiClass(), GameScene);

    scenes.addScene(ArtifactScene);
    shell.settle();
    EXPECT_THAT(shell.calls(), ElementsAre("UpgradeScene _taiki", "ArtifactScene _start"));
    // Going back two levels also ends the scene in between, which never wakes. Both are removed
    // before either is deleted, the top one first.
    scenes.toTaikiAndTaikiFukki();
    shell.settle();
    EXPECT_THAT(shell.calls(), ElementsAre("ArtifactScene _remove", "UpgradeScene _remove", "ArtifactScene _delete",
                                           "UpgradeScene _delete", "GameScene _fukki"));
    EXPECT_EQ(scenes.getParentScene(shell.addBox({})), scenes.getStartScene());
}

TEST(SceneController, AThirdPushAndAnUnregisteredSceneAreErrors)
{
    using testing::StrEq, testing::ThrowsMessage;
    Shell shell;
    stack(shell, {UpgradeScene, ArtifactScene});
    // The refusal comes at the request itself and leaves the running scene in place.
    EXPECT_THAT([] { sceneController().addScene(ShopScene); },
                ThrowsMessage<std::logic_error>(StrEq("★ERROR:addSceneは二回まで！！！")));
    EXPECT_EQ(sceneController().getStartClass(), ArtifactScene);

    // The shell registers five scenes and this is not among them. The request is accepted, and the
    // error comes out of the frames that follow.
    sceneController().toScene(TestScene);
    EXPECT_THAT([&] { shell.settle(); }, ThrowsMessage<std::logic_error>(
                                             StrEq("★ERROR:TestSceneはシーンコントローラーに登録されていません！！")));
}

TEST(SceneController, AnyRequestAtAnyCurtainFrameStrandsNoScene)
{
    const std::map<std::string, std::function<void()>> requests{
        {"replace", [] { sceneController().toScene(TitleScene); }},
        {"push", [] { sceneController().addScene(ArtifactScene); }},
        {"return", [] { sceneController().toTaikiFukki(); }},
        {"return twice", [] { sceneController().toTaikiAndTaikiFukki(); }},
    };
    constexpr int kStartFrame = 20;
    Shell shell;
    // Tries 4 first requests, 4 second ones and 20 delays, 320 cases in one shell. Every delay is
    // below 20, so the second request arrives before the scene of the first has started.
    for (const auto& [firstName, first] : requests) {
        for (const auto& [secondName, second] : requests) {
            for (int delay = 0; delay < kStartFrame; ++delay) {
                SCOPED_TRACE(testing::Message{} << firstName << ", then " << secondName << " after " << delay);
                // Scenes made from here on belong to this case; the earlier ones were judged in
                // their own round.
                const auto firstLife = shell.lives.size();
                stack(shell, {UpgradeScene});
                // Returning twice needs two waiting scenes, and the stack above has just one.
                if (firstName == "return twice") {
                    sceneController().addScene(ShopScene);
                    shell.settle();
                }

                first();
                shell.frames(delay);
                // A push after a push would be the third scene over the bottom one, which throws
                // while a scene is running. Behind the curtain it must not.
                ASSERT_NO_THROW(second());
                shell.settle();
                ASSERT_TRUE(sceneController().getStartScene()->isOnStage());
                ASSERT_EQ(scenesOnDisplay(), 1);

                // Taken before the next stack() makes a scene that is still alive when the loop
                // below runs. That call replaces whatever this case left behind, so the lives up
                // to this mark must be over.
                const auto endOfLives = shell.lives.size();
                stack(shell, {});
                for (auto life = firstLife; life < endOfLives; ++life) {
                    const auto& calls = shell.lives[life].calls;
                    // A scene may be dropped before it starts, and one that started may be removed
                    // while it waits: "_start_taiki_remove_delete" passes. Removal and deletion
                    // come exactly once, in that order, whatever went before.
                    ASSERT_THAT(std::accumulate(calls.begin(), calls.end(), std::string{}),
                                testing::MatchesRegex("(_start(_taiki_fukki)*(_taiki)?)?_remove_delete"));
                    // Being told to delete is not enough: nobody may still own the object.
                    ASSERT_TRUE(shell.lives[life].scene.expired());
                }
            }
        }
    }
}

TEST(SceneController, TheCurtainTakesAllTouchesUntilTheNewSceneStarts)
{
    Shell shell;
    int clicks = 0;
    const auto tapAt = [&](engine::Point point) {
        shell.press(point);
        shell.release();
    };
    // The box covers 0 to 100 both ways in the title scene, so a tap at (50, 50) hits it whenever
    // touches get through.
    myClickManager().addEventListener(shell.addBox({0, 0}), [&] { ++clicks; });

    // The title's button is on display as the curtain closes over it, and as the curtain waits to open on it.
    sceneController().addScene(GameScene);
    // Taps before each of the 8 frames up to the swap, while the title is still on display.
    for (int frame = 0; frame < 8; ++frame, shell.frames(1))
        tapAt({50, 50});
    shell.settle();
    sceneController().toTaikiFukki();
    for (; !sceneController().getStartScene(); shell.frames(1))
        tapAt({50, 50});
    EXPECT_EQ(clicks, 0);

    // The same tap counts once the scene runs, which shows that the curtain, and not a misplaced
    // box, swallowed the others.
    tapAt({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(SceneController, TheClosedCurtainHidesTheWholeDisplay)
{
    Shell shell;
    // Scaled by 20, the box of 100 reaches from -500 to 1500 both ways and fills the display
    // behind the curtain.
    auto& backdrop = shell.addBox({-500, -500});
    backdrop.setScale(20);
    backdrop.color = engine::ColorTransform::tint(engine::Color::rgb(0xFF0000));
    const auto showsRed = [&] {
        const auto pixels = shell.runtime().snapshot(Main::getInstance(), engine::kStageWithMargins, 0.5);
        for (std::size_t i = 0; i < pixels.rgba.size(); i += pixels.kChannels) {
            // Strong red with little green can come from the backdrop; white or grey has as much
            // green as red.
            if (pixels.rgba[i] > 100 && pixels.rgba[i + 1] < 40)
                return true;
        }
        return false;
    };
    sceneController().addScene(GameScene);
    shell.settle();
    sceneController().toTaikiFukki();
    // After 8 frames the returning scene with its red backdrop is back on display, and the curtain
    // is fully closed over it.
    shell.frames(8);
    EXPECT_FALSE(showsRed());
    shell.settle();
    EXPECT_TRUE(showsRed());
}

TEST(SceneController, AHurriedChangeIsQuickOnce)
{
    Shell shell;
    sceneController().hurryNextChange();
    sceneController().toScene(GameScene);
    // The hurry halves the usual 20 frames and is used up by this change, so the next one takes
    // the full time.
    EXPECT_EQ(framesUntilStart(shell), 10);
    sceneController().toScene(GameScene);
    EXPECT_EQ(framesUntilStart(shell), 20);
}

TEST(SceneController, TheCurtainWaitsForTheFrameRate)
{
    Shell shell;
    sceneController().toScene(GameScene);
    for (int frame = 0; frame < 100; ++frame) {
        // Adds 15 ms to every frame, which keeps the rate below the usual one for all 100 frames.
        shell.skip(15);
        shell.frames(1);
    }
    EXPECT_EQ(sceneController().getStartClass(), std::nullopt);
    // The curtain's clip is held at this frame. Once frames come at their normal pace, the scene
    // still needs 20 of them.
    EXPECT_EQ(shell.object<engine::Clip>("Loading").currentFrame(), 11);
    EXPECT_EQ(framesUntilStart(shell), 20);
}

TEST(SceneController, OnlyTheTallestDisplaysHaveBlackBarsAndTheyLieOnTop)
{
    // Scaled to 640 units across, this display is 3200 * 640 / 1440, or about 1422 units high. The
    // bars leave -99 to 1059 open, which is 1158. The second display below is about 1138 high and
    // needs none.
    Shell shell{{}, {.width = 1440, .height = 3200}};
    sceneController().toScene(GameScene);
    shell.frames(8);
    const auto& layers = Main::getInstance().children();
    EXPECT_EQ(layers.end()[-2]->boundsInParent(), (engine::Rect{0, -249, 640, 150}));
    EXPECT_EQ(layers.end()[-1]->boundsInParent(), (engine::Rect{0, 1059, 640, 150}));

    // The options take effect when the game boots, so it has to start again.
    shell.options = {.width = 1080, .height = 1920};
    shell.boot();
    EXPECT_EQ(Main::getInstance().find("blackTopMC"), nullptr);
}

TEST(SceneController, TheMeterShowsTheFrameRateAboveLaterScenes)
{
    Shell shell;
    sceneController().set_debug_on(10, 10);
    // Replaces the title after the meter was put up, so the meter must stay above a scene that
    // came later.
    stack(shell, {});
    EXPECT_THAT(shell.text("FrameMeter"), testing::StartsWith("24 fps"));
    EXPECT_EQ(Main::getInstance().children().back()->name, "FrameMeter");
}

}  // namespace
}  // namespace velmora::test
