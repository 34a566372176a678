/*
 * Adds a RainbowLineView to the scene and starts the scene's loop.
 */
#include "game/demo/TestScene.h"

#include "game/demo/RainbowLineView.h"

namespace velmora {

TestScene::TestScene() : IFScene("TestScene")
{
    add<RainbowLineView>();
    startLoop();
}

}  // namespace velmora
