/*
 * Plays the game through the driver one frame at a time and sorts the times into records by screen
 * name. Waits, taps and drags all end in the same private frame step, which applies the input,
 * advances the game, times it and draws a sample of the frames. The current screen name picks the
 * record, unless a scene change is under way.
 */
#include "bench/Player.h"

#include "bench/Process.h"
#include "drive/OffscreenGraphics.h"
#include "host/AssetFolder.h"
#include "host/Renderer.h"
#include "play/support/Save.h"
#include "system/Main.h"
#include "system/SceneController.h"

#include <algorithm>

namespace bench {
namespace {

constexpr std::string_view kSceneChanges = "scene changes";
// Every frame's work is timed. Drawing them all would take too long, except under the curtain, where each one counts.
constexpr std::size_t kFramesPerDrawing = 3;
constexpr std::size_t kFramesPerBareRun = 8;
constexpr int kBareRun = 3;

}  // namespace

void Player::launch(const velmora::test::Save& save)
{
    // The game must end before its store folder is replaced, since emplace destroys the old
    // folder. The save has to be in the new one before the launch.
    game_.kill();
    game_.options.store = store_.emplace().path();
    game_.setClock(drive::kDefaultClock);
    save.writeTo(game_.options.store);
    game_.launch();
}

void Player::frame(const std::function<void()>& input)
{
    const bool wasChanging = isChangingScene();
    const Stopwatch stopwatch;
    if (input)
        input();
    game_.frames(1);
    if (hurries_) {
        game_.log();
        return;
    }
    const auto& list = game_.drawList();
    const double work = stopwatch.milliseconds();
    // Building a scene is no part of a screen's work: the budget of the longest frame covers it.
    const bool changing = wasChanging || isChangingScene();
    auto& times = timesOf(changing ? kSceneChanges : screen_);
    if (!changing)
        times.work.push_back(work);
    // The 1st, 4th and 7th timed frames of a screen are drawn, and those in between stop here.
    if (!changing && times.work.size() % kFramesPerDrawing != 1)
        return;

    const Stopwatch drawing;
    present(list);
    // Adding two spans keeps the bookkeeping between them out of the frame's time.
    const double whole = work + drawing.milliseconds();
    times.whole.push_back(whole);
    times.drawCalls = std::max(times.drawCalls, game_.graphics().renderer().drawCalls());
    // Bare frames follow the 1st, 9th and 17th drawn ones, so even a screen drawn once has some to
    // compare with.
    if (times.whole.size() % kFramesPerBareRun == 1)
        std::generate_n(std::back_inserter(times.bare), kBareRun, [this] { return drawBare(); });
}

double Player::drawBare()
{
    // A picture of its own, so that it keeps none of the game's in a texture.
    if (bare_.batches().empty())
        bare_.addQuad(host::AssetFolder{host::AssetFolder::locate()}.picture("Sky_universe"), engine::kStageWithMargins,
                      {});
    const Stopwatch stopwatch;
    present(bare_);
    return stopwatch.milliseconds();
}

void Player::present(const engine::DrawList& list)
{
    game_.graphics().present(list, engine::kStageWidth, engine::kStageHeight);
}

bool Player::isChangingScene()
{
    return game_.main().sceneController->isCurtainShown() && !game_.shown("InterAdMC");
}

ScreenTimes& Player::timesOf(std::string_view screen)
{
    // A name that comes back continues its old record. The reference holds until another screen is
    // added.
    const auto found = std::ranges::find(screens_, screen, &ScreenTimes::name);
    return found != screens_.end() ? *found : screens_.emplace_back(ScreenTimes{std::string{screen}});
}

void Player::frames(int count)
{
    while (count-- > 0)
        frame();
}

void Player::awaitThat(const std::function<bool()>& condition, std::string_view what)
{
    for (int count = 0; !condition(); ++count) {
        if (count == drive::Driver::kMaxAwaitedFrames)
            throw std::runtime_error{"waited in vain for " + std::string{what} + " on " + screen_};
        frame();
    }
}

void Player::await(std::string_view path)
{
    awaitThat([&] { return game_.shown(path); }, path);
}

void Player::awaitGone(std::string_view path)
{
    awaitThat([&] { return !game_.shown(path); }, std::string{path} + " to go");
}

void Player::awaitScene(std::string_view sceneClass)
{
    awaitThat(
        [&] {
            // Runs at each check and may play frames of its own, which the limit of the wait does
            // not count.
            passInterstitial();
            return game_.scene() == sceneClass && !isChangingScene();
        },
        sceneClass);
    if (hurries_)
        draw();
}

void Player::awaitWarp()
{
    on("warp");
    awaitThat(
        [&] {
            passInterstitial();
            return !game_.shown("warpMC");
        },
        "the end of the warp");
}

void Player::passInterstitial()
{
    if (!game_.shown("InterAdMC"))
        return;
    // Frames are booked to the interstitial until it has gone, and then the old name is put back.
    const auto screen = std::exchange(screen_, "interstitial");
    await("InterAdMC.close_btn");
    frames(engine::Runtime::kNominalFrameRate);
    tap("InterAdMC.close_btn");
    awaitGone("InterAdMC");
    on(screen);
}

void Player::drag(engine::Point from, engine::Point to, int frameCount)
{
    frame([&] { game_.press(from); });
    // With 4 frames the moves reach 1/4, 1/2, 3/4 and the end. With 0 there are none, which leaves
    // a tap: one frame for the press and one for the release.
    for (int step = 1; step <= frameCount; ++step)
        frame([&] { game_.move(from + (to - from) * (static_cast<double>(step) / frameCount)); });
    frame([&] { game_.release(); });
}

}  // namespace bench
