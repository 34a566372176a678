#pragma once

#include "system/IFScene.h"

namespace velmora {

// A scene for trying out the 3D engine: it shows the line attractor, which runs by itself. It is not registered with
// the scene controller.
class TestScene : public IFScene {
public:
    TestScene();
};

}  // namespace velmora
