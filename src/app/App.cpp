/*
 * Fills the settings from values fixed at build time and keeps the game's root object on the stage
 * while the App lives.
 */
#include "app/App.h"

#include "system/Main.h"

namespace velmora {

Settings buildSettings()
{
    return {
        .publisherHost = VELMORA_PUBLISHER_HOST,
        .makerHost = VELMORA_MAKER_HOST,
        .bannerUnit = VELMORA_BANNER_UNIT,
        .rectangleUnit = VELMORA_RECTANGLE_UNIT,
        .clickHostFragment = VELMORA_CLICK_HOST_FRAGMENT,
        .descriptorNamespace = VELMORA_DESCRIPTOR_NAMESPACE,
    };
}

App::App(Settings settings, Screens screens)
{
    auto& runtime = engine::runtime();
    // The library knows the symbols' classes before Main is built.
    bindSymbols(runtime.library());
    main_ = engine::make<Main>(std::move(settings), std::move(screens));
    runtime.stage().addChild(main_);
}

App::~App()
{
    main_->removeFromParent();
}

}  // namespace velmora
