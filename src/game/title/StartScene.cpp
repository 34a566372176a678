/*
 * Counts loop frames and asks for the title scene.
 */
#include "game/title/StartScene.h"

#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kSecondsShown = 2;

}  // namespace

StartScene::StartScene() : IFScene("StartScene")
{
    soundMaster().stopBGM();
}

void StartScene::play_loop()
{
    // Equality makes this happen once: at 30 fps, on the 60th call.
    if (++frames_ == Main::getInstance().fps * kSecondsShown)
        sceneController().toScene(SceneId::TitleScene, false);
}

}  // namespace velmora
