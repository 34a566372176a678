#include "game/title/TitleScene.h"

#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kLastTitleFrame = 114;

}  // namespace

TitleScene::TitleScene() : IFScene("TitleScene"), titleMC_(child<Clip>("titleMC"))
{
    titleMC_.stop();
    titleMC_.setFrameScript(kLastTitleFrame, [this] { auto_start(); });
    soundMaster().stopBGM();
}

void TitleScene::_start()
{
    titleMC_.gotoAndPlay(1);
}

void TitleScene::_remove()
{
    titleMC_.stop();
    adManager()._adStopAll();
}

void TitleScene::auto_start()
{
    titleMC_.stop();
    sceneController().toScene(SceneId::GameScene);
}

}  // namespace velmora
