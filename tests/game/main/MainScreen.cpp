/*
 * Launches the game with empty scenes around the main screen and supplies the moves that the tests
 * share. The constructor prepares the options before the base class launches the game, then passes
 * the title and waits for rest.
 */
#include "MainScreen.h"

namespace velmora::test {
namespace {

drive::Options withStandIns(drive::Options options)
{
    // This replaces an adjust that the caller has put into the options.
    options.adjust = [](Settings&, Screens& screens) {
        for (const auto id : {SceneId::TitleScene, SceneId::UpgradeScene, SceneId::ShopScene, SceneId::ArtifactScene})
            screens.add<IFScene>(id);
    };
    return options;
}

}  // namespace

Save galaxiesFound(int galaxies, int planetLevel)
{
    auto save = Save{}.early().galaxiesFound(galaxies, planetLevel);
    int sunLevel = 1;
    // Climbs while the next level costs no more than the planets' levels add up to, and stops at
    // 10.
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
    skipTitle();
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
    // The view has to be set before the return starts, because the scene reads it on the way in.
    main().back_scaleNo = view;
    sceneController().toTaikiFukki(false);
    awaitScene("GameScene");
}

}  // namespace velmora::test
