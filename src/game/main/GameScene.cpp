#include "game/main/GameScene.h"

#include "system/Services.h"

namespace velmora {

GameScene::GameScene() : IFScene("GameScene") {}

void GameScene::_start()
{
    soundMaster().playBGM(SoundMaster::BGM_STAGE1);
    ad_fotter()._start();
    startLoop();
}

void GameScene::_remove()
{
    stopLoop();
    myClickManager().removeEventListenerAll(*this);
    adManager()._adStopAll();
}

}  // namespace velmora
