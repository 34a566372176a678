#include "MainScreen.h"

#include "game/hud/Dialog.h"

namespace velmora::test {
namespace {

drive::Options withStandIns(drive::Options options)
{
    options.adjust = [](Settings&, Screens& screens) {
        for (const auto id : {SceneId::TitleScene, SceneId::UpgradeScene, SceneId::ShopScene, SceneId::ArtifactScene})
            screens.add<IFScene>(id);
    };
    return options;
}

}  // namespace

Save earlySave()
{
    return Save{}.tutorialDone().planet(1, 1, 1).set("rev_yudoFlg", 1);
}

Save galaxiesFound(int galaxies, int planetLevel)
{
    auto save = earlySave();
    for (const auto [galaxy, planet] : Pro::planets()) {
        if (galaxy <= galaxies)
            save.planet(galaxy, planet, planetLevel).specialLevel(galaxy, 1);
    }
    int sunLevel = 1;
    while (sunLevel < 10 && Pro::getSpLvMustExp(1, sunLevel + 1) <= Pro::GROUP_1_PLANET_NUM * planetLevel)
        ++sunLevel;
    return save.specialLevel(1, sunLevel);
}

MainScreen::MainScreen(const Save& save, drive::Options initial) : Game(save, withStandIns(std::move(initial)))
{
    enter();
}

void MainScreen::enter()
{
    awaitScene("TitleScene");
    sceneController().toScene(SceneId::GameScene, false);
    awaitScene("GameScene");
    settle();
}

void MainScreen::step(int times)
{
    for (int i = 0; i < times; ++i) {
        tap("t_next_btn");
        settle();
    }
}

void MainScreen::warpInto(int galaxy)
{
    for (int i = 0; i < galaxy; ++i)
        tap("t_next_btn");
    tap("selectMC");
    awaitGone("warpMC");
    settle();
}

void MainScreen::comeBack(BackScale view)
{
    main().back_scaleNo = view;
    sceneController().toTaikiFukki(false);
    awaitScene("GameScene");
}

void MainScreen::awaitOpen(const std::string& dialog)
{
    awaitThat([&] { return shown(dialog) && object<Dialog>(dialog).isOpen(); }, dialog);
}

void MainScreen::answer(const std::string& dialog, const std::string& button)
{
    awaitOpen(dialog);
    tap(dialog + "." + button);
    awaitGone(dialog + "._dialog");
}

}  // namespace velmora::test
