#pragma once

#include "system/IFScene.h"

namespace velmora {

// A silent emblem that shows for two seconds and then gives way to the title. It is registered, but no screen enters
// it.
class StartScene : public IFScene {
public:
    StartScene();

    void _start() override { startLoop(); }
    void play_loop() override;
    void _remove() override { stopLoop(); }

private:
    int frames_ = 0;
};

}  // namespace velmora
