#pragma once

#include "system/IFScene.h"
#include "system/SceneId.h"
#include "system/SettingsDialog.h"

namespace velmora {

using SceneFactory = std::function<std::shared_ptr<IFScene>()>;

// How to make the screens, which the framework runs without knowing their classes. app/ fills in the game's; a test
// may hand `Main` others.
struct Screens {
    std::map<SceneId, SceneFactory> scenes;
    std::function<std::shared_ptr<SettingsDialog>()> settingsDialog;

    template <class Scene>
    void add(SceneId id)
    {
        scenes[id] = [] { return engine::make<Scene>(); };
    }
};

}  // namespace velmora
