#pragma once

#include <string_view>

namespace velmora {

// How scenes name each other, so that none needs another's header.
enum class SceneId { StartScene, TitleScene, GameScene, UpgradeScene, ZukanScene, ShopScene, ArtifactScene, TestScene };

// The name of the scene's class.
constexpr std::string_view sceneName(SceneId id)
{
    switch (id) {
    case SceneId::StartScene: return "StartScene";
    case SceneId::TitleScene: return "TitleScene";
    case SceneId::GameScene: return "GameScene";
    case SceneId::UpgradeScene: return "UpgradeScene";
    case SceneId::ZukanScene: return "ZukanScene";
    case SceneId::ShopScene: return "ShopScene";
    case SceneId::ArtifactScene: return "ArtifactScene";
    case SceneId::TestScene: return "TestScene";
    }
    return {};
}

}  // namespace velmora
