/*
 * Ties a scene's `play_loop` to the frame signal, with one connection at most however often
 * `startLoop` is called.
 */
#include "system/IFScene.h"

#include "engine/Runtime.h"

namespace velmora {

void IFScene::startLoop()
{
    if (!loop_.connected())
        loop_ = engine::runtime().onFrame.connect([this] { play_loop(); });
}

}  // namespace velmora
