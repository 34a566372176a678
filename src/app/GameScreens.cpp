// The one list of the game's scenes and of the classes behind its symbols.
#include "app/App.h"

#include "engine/Library.h"
#include "game/catalogue/ZukanScene.h"
#include "game/explore/DrivingStarEffect.h"
#include "game/explore/Kansei_pop.h"
#include "game/explore/ShopScene.h"
#include "game/hud/Breadcrumbs.h"
#include "game/hud/Header.h"
#include "game/hud/LayoutGuide.h"
#include "game/hud/OneShotClip.h"
#include "game/hud/Rankup_pop.h"
#include "game/hud/Stardust.h"
#include "game/main/Galaxy_pop.h"
#include "game/main/GameScene.h"
#include "game/main/GetStarMC.h"
#include "game/main/Review_pop.h"
#include "game/main/Ufo_pop.h"
#include "game/main/WarpMC.h"
#include "game/mine/ArtifactScene.h"
#include "game/mine/DiamondLvup_pop.h"
#include "game/planet/Alien_Model.h"
#include "game/planet/Living_pop.h"
#include "game/planet/SP_AC_1_1.h"
#include "game/planet/Shousai_pop.h"
#include "game/planet/UpgradeEffect.h"
#include "game/planet/UpgradeScene.h"
#include "game/settings/Setting_pop.h"
#include "game/title/Push_pop.h"
#include "game/title/StartScene.h"
#include "game/title/TitleScene.h"

namespace velmora {

// Pairs each scene class with the identifier it is asked for by; a new scene needs its include,
// its SceneId and a line here.
Screens gameScreens()
{
    Screens screens;
    screens.add<StartScene>(SceneId::StartScene);
    screens.add<TitleScene>(SceneId::TitleScene);
    screens.add<GameScene>(SceneId::GameScene);
    screens.add<UpgradeScene>(SceneId::UpgradeScene);
    screens.add<ShopScene>(SceneId::ShopScene);
    screens.add<ArtifactScene>(SceneId::ArtifactScene);
    screens.add<ZukanScene>(SceneId::ZukanScene);
    // Stored as a function, so no dialog is built here and each call makes a fresh one.
    screens.settingsDialog = [] { return engine::make<Setting_pop>(); };
    return screens;
}

// The App constructor calls this before it makes Main. The compiler checks the class but not the
// string, which has to match the symbol's name in the library letter for letter.
void bindSymbols(engine::Library& library)
{
    // Shared by the screens
    library.bind<Header>("Header");
    library.bind<Rankup_pop>("Rankup_pop");
    library.bind<Breadcrumbs>("Breadcrumbs");
    library.bind<Stardust>("Stardust");
    // The library itself is handed over, so the names bound by LayoutGuide do not appear in this
    // list.
    LayoutGuide::bindAll(library);

    // Title and opening
    library.bind<Push_pop>("Push_pop");

    // Main screen
    library.bind<Galaxy_pop>("Galaxy_pop");
    library.bind<GetStarMC>("GetStarMC");
    library.bind<Review_pop>("Review_pop");
    library.bind<Ufo_pop>("Ufo_pop");
    library.bind<WarpMC>("WarpMC");

    // Planet screen
    library.bind<Alien_Model>("Alien_Model");
    // The name of the symbol differs from that of its class. It also holds katakana, so saving
    // this source in another encoding would change the bytes of the key.
    library.bind<OneShotClip>("Flare1コピー2_52");
    library.bind<SP_AC_1_1>("SP_AC_1_1");
    library.bind<UpgradeEffect>("UpgradeEffect");

    // Planet dialogs
    library.bind<Living_pop>("Living_pop");
    library.bind<Shousai_pop>("Shousai_pop");

    // Exploration
    library.bind<DrivingStarEffect>("DrivingStarEffect");
    library.bind<Kansei_pop>("Kansei_pop");

    // Mine
    library.bind<OneShotClip>("BlowSpark");
    // Three symbols share OneShotClip, one for the planet screen and two for the mine, so a change
    // to that class reaches both screens.
    library.bind<OneShotClip>("CreviceBurst");
    library.bind<DiamondLvup_pop>("DiamondLvup_pop");
}

}  // namespace velmora
