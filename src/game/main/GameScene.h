#pragma once

#include "system/IFScene.h"

namespace velmora {

// The main screen, from which the player looks over the galaxies and reaches every other screen.
class GameScene : public IFScene {
public:
    GameScene();

    void _start() override;
    void _remove() override;
};

}  // namespace velmora
