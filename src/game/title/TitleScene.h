#pragma once

#include "system/IFScene.h"

namespace velmora {

// The first screen of every run. It plays the title animation and then enters the main scene by itself.
class TitleScene : public IFScene {
public:
    TitleScene();

    void _start() override;
    void _remove() override;

private:
    void auto_start();

    engine::Clip& titleMC_;
};

}  // namespace velmora
