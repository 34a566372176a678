/*
 * Holds the title animation on its first frame until nothing lies over it, then plays it to its
 * last frame, whose script enters the game scene. `_start` decides what must come first, and
 * `play_loop` waits until that is over.
 */
#include "game/title/TitleScene.h"

#include "engine/Store.h"
#include "game/title/Push_pop.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kLastTitleFrame = 114;
constexpr std::string_view kNoticeSeenKey = "pushFlg";

}  // namespace

TitleScene::TitleScene()
    : IFScene("TitleScene"), titleMC_(child<Clip>("titleMC")), jishaHaikeiMC_(child<Clip>("jishaHaikeiMC")),
      push_pop_(child<Push_pop>("push_pop"))
{
    titleMC_.stop();
    titleMC_.setFrameScript(kLastTitleFrame, [this] { auto_start(); });
    jishaHaikeiMC_.stop();
    jishaHaikeiMC_.visible = false;
    jishaHaikeiMC_.touchable = false;
    soundMaster().stopBGM();
}

void TitleScene::_start()
{
    titleMC_.gotoAndStop(1);
    startLoop();
    // On iOS a stored 0 makes the notice due, and `push_display` waits for its closing; elsewhere
    // it is called at once.
    if (Main::isOS() == Os::iOS)
        willPushDialogFlg_ = Main::getInstance().so.integer(kNoticeSeenKey) == 0;
    else
        sceneController().push_display();

    if (adManager().zengamenCnt == 0) {
        adManager()._start_jishaZengamen();
        jishaHaikeiMC_.visible = true;
    }
}

void TitleScene::play_loop()
{
    if (push_pop_.startFlg() || adManager()._is_disp_interAdMC() || adManager()._is_disp_jishaZengamen())
        return;
    jishaHaikeiMC_.visible = false;
    // The flag is cleared as the notice opens, so the first free pass after its closing starts the
    // animation. Past frame 1, `play` is not repeated.
    if (std::exchange(willPushDialogFlg_, false))
        push_pop_._start([this] { close_push_pop(); });
    else if (titleMC_.currentFrame() == 1)
        titleMC_.play();
}

void TitleScene::_remove()
{
    stopLoop();
    titleMC_.stop();
    myClickManager().removeEventListenerAll(*this);
    adManager()._adStopAll();
    soundMaster().stopBGM();
    // Also drops the pending callback, so `close_push_pop` cannot run for a scene that has been
    // left.
    push_pop_._remove();
    push_pop_.removeFromParent();
}

void TitleScene::auto_start()
{
    titleMC_.stop();
    sceneController().toScene(SceneId::GameScene);
}

void TitleScene::close_push_pop()
{
    sceneController().push_display();
}

void TitleScene::_start_btn()
{
    playClick();
    sceneController().toScene(SceneId::GameScene);
}

}  // namespace velmora
