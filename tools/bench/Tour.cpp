/*
 * Drives the player through the game by tapping named buttons and waiting for what they bring up.
 * Three saves share the work: a complete one for the galaxies and the mine, a late one on which
 * many dialogs are still due, and a new one for the opening. Most helpers expect to start where
 * the one before left off, so their order matters. A screen is named before its frames are played,
 * since times are booked to the last name. The growth run repeats a fixed round of scenes and
 * compares the memory in use before and after.
 */
#include "bench/Tour.h"

#include "bench/Player.h"
#include "bench/Process.h"
#include "play/support/Save.h"
#include "system/Services.h"

#include <array>
#include <vector>

namespace bench {
namespace {

using velmora::Pro;
using velmora::test::Save;

// In frames.
constexpr int kCameraMove = 24;
constexpr int kFade = 10;
constexpr int kStay = 100;

constexpr int kTopLevel = 10;
// Looked up by galaxy number less 1, and `at` throws for a galaxy that has no entry.
constexpr std::array kTopSpecialLevels{10, 5, 5, 5};

Save completeSave()
{
    auto save = Save{}.tutorialDone().mineTutorialDone().stars(987'654'321'000).crystals(9000).set("rev_yudoFlg", 1);
    for (const auto [galaxy, planet] : Pro::planets())
        save.planet(galaxy, planet, kTopLevel).fullStorage(galaxy, planet).alienMet(galaxy, planet);
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        save.specialLevel(galaxy, kTopSpecialLevels.at(galaxy - 1)).set("livingAlienSpNotifyFlg", galaxy, 1);
    return save.set("crystalLv", kTopLevel).set("last_existCrystals", 1, 15).set("last_existCrystals", 2, 10);
}

// The last planet and its galaxy's neighbour are still to be found, and all that a dialog announces is about to happen.
Save lateSave()
{
    // Starts from the complete save and lowers single values. The special level of galaxy 1 and
    // the level of its planet 1 become 9, one below the top, so that a level-up is left to play.
    auto save = completeSave().set("rev_yudoFlg", 0).specialLevel(1, kTopLevel - 1).set("findGalaxyFlgs", 4, 0);
    save.planet(1, 1, kTopLevel - 1).set("livingAlienNotifyFlg", 1, 1, 0);
    save.set("planetLvs", 3, 5, 0).set("planetConstructedFlg", 3, 5, 0);
    return save.set("crystalLv", 1).set("crystalExp", 1000).set("digg_pt", 50);
}

void tapAndWait(Player& player, std::string_view path, int frames = kFade)
{
    player.tap(path);
    player.frames(frames);
}

void stayOn(Player& player, std::string screen)
{
    player.on(std::move(screen));
    player.frames(kStay);
}

void go(Player& player, std::string_view button, std::string_view scene)
{
    player.tap(button);
    player.awaitScene(scene);
}

// A jewel that lies on the button takes a tap first.
void leaveMine(Player& player, std::string_view scene)
{
    player.awaitThat(
        [&] {
            // The tap is part of the condition, so it is repeated at each check until the curtain
            // shows.
            player.tap("back_btn");
            return velmora::sceneController().isCurtainShown();
        },
        "the way out of the mine");
    player.awaitScene(scene);
}

void readDialog(Player& player, const std::string& name, const std::string& button)
{
    // Named before the wait, so that the frames until the button appears count for the dialog. The
    // name stays when the dialog has gone, so the caller has to set the next one.
    player.on("dialog: " + name);
    player.await(button);
    player.frames(kStay);
    player.tap(button);
    player.awaitGone(button);
}

// From the overview.
void warpInto(Player& player, int galaxy)
{
    player.on("overview");
    // The overview starts one step before galaxy 1, so galaxy 3 takes three taps.
    for (int step = 0; step < galaxy; ++step)
        tapAndWait(player, "t_next_btn");
    player.tap("selectMC");
    player.awaitWarp();
    // awaitWarp sets the name to the warp, so the galaxy has to be named after it.
    player.on("galaxy " + std::to_string(galaxy));
    player.frames(kCameraMove);
}

void warpOut(Player& player)
{
    player.tap("fukan_btn");
    player.awaitWarp();
    player.on("overview");
    player.frames(kFade);
}

// The first step reaches the special planet.
void enterPlanet(Player& player, int steps)
{
    for (int step = 0; step < steps; ++step)
        tapAndWait(player, "t_next_btn", kCameraMove);
    go(player, "selectMC", "UpgradeScene");
}

// From the special planet, round all the others.
void visitPlanets(Player& player, int galaxy)
{
    constexpr int kGlance = 40;
    stayOn(player, "special planet " + std::to_string(galaxy));
    // Each pass first steps on to the next planet, which is why the walk must begin on the special
    // planet.
    for (int planet = 1; planet <= Pro::getExistGroupLimit(galaxy); ++planet) {
        player.on("planets " + std::to_string(galaxy) + ", collecting");
        tapAndWait(player, "next_btn");
        tapAndWait(player, "collect_btn", kGlance);
        player.on("planets " + std::to_string(galaxy) + ", producing");
        tapAndWait(player, "alienContainer", kGlance);
    }
}

void visitGalaxy(Player& player, int galaxy)
{
    warpInto(player, galaxy);
    player.drag({200, 300}, {440, 380}, kStay);
    enterPlanet(player, 1);
    visitPlanets(player, galaxy);
    if (galaxy == 1) {
        player.tap("history_btn");
        readDialog(player, "details", "Shousai_pop.close_btn");
    }
    go(player, "back_btn", "GameScene");
    // The last name still belongs to the planets or to the dialog, so the galaxy is named again
    // for the way out.
    player.on("galaxy " + std::to_string(galaxy));
    player.frames(kCameraMove);
    for (int step = 0; step < 3; ++step)
        tapAndWait(player, "t_prev_btn", kCameraMove);
    warpOut(player);
}

void visitMine(Player& player)
{
    go(player, "saikutsu_btn", "ArtifactScene");
    player.on("mine, digging");
    // A tap takes two frames, one for the press and one for the release, so this loop lasts 200
    // frames.
    for (int tap = 0; tap < kStay; ++tap)
        player.tap({320, 400});
    player.on("mine, gathering");
    for (const double y : {600, 660, 720, 780})
        player.drag({20, y}, {620, y}, kCameraMove);
    player.tap("help_btn");
    readDialog(player, "mine's help", "Diamond_pop.ok_btn");
    leaveMine(player, "GameScene");
}

void playCompleteSave(Player& player)
{
    launchComplete(player);
    player.on("title");
    player.awaitScene("GameScene");
    stayOn(player, "overview");
    player.tap("setting_btn");
    readDialog(player, "settings", "Setting_pop.close_btn");
    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy)
        visitGalaxy(player, galaxy);
    visitMine(player);

    // No button leads to the catalogue.
    velmora::sceneController().toScene(velmora::SceneId::ZukanScene);
    player.awaitScene("ZukanScene");
    player.on("catalogue");
    player.drag({320, 800}, {320, 250}, kStay);
}

void explore(Player& player)
{
    go(player, "shop_btn", "ShopScene");
    stayOn(player, "exploration, standby");
    player.tap("done_btn");
    player.awaitGone("standby_window");
    player.on("exploration, boosting");
    player.frames(kFade);
    for (int tap = 0; tap < kStay; ++tap)
        player.tap("buttonMC");
    // Moves the clock by 30 days, or 2,592,000,000 ms, instead of playing frames for that long.
    player.game().moveClock(std::chrono::milliseconds{std::chrono::days{30}}.count());
    readDialog(player, "discovery", "Kansei_pop.ok_btn");
    player.on("exploration, standby");
    player.awaitScene("GameScene");
}

void levelUp(Player& player)
{
    readDialog(player, "new alien", "Living_pop.ok_btn");
    player.on("planet, building");
    tapAndWait(player, "LevelUpButton", kCameraMove);
    tapAndWait(player, "menu_box.upgrade_btn", kStay);
    player.tap("skip_done_btn");
    readDialog(player, "level-up", "Rankup_pop.ok_btn");
}

void meetUfo(Player& player)
{
    auto& game = player.game();
    // The position is asked for only once the UFO is shown, and the tap waits until it is left of
    // x 600.
    player.awaitThat([&] { return game.shown("ufo") && game.bounds("ufo").x < 600; }, "the UFO");
    tapAndWait(player, "ufo", 0);
    player.on("dialog: present");
    player.frames(kStay);
    readDialog(player, "present", "ufo_pop.ok_btn");
}

void playLateSave(Player& player)
{
    player.launch(lateSave());
    player.on("title");
    player.awaitScene("TitleScene");
    go(player, "start_btn", "GameScene");
    readDialog(player, "special level-up", "rankup_pop.ok_btn");
    readDialog(player, "review", "Review_pop.deny_btn");
    player.tap(player.game().object("NewGalaxyMC").toStage());
    readDialog(player, "new galaxy", "galaxy_pop.ok_btn");

    player.game().skip(std::chrono::milliseconds{std::chrono::minutes{5}}.count());
    warpInto(player, 1);
    meetUfo(player);
    player.on("galaxy 1");
    enterPlanet(player, 2);
    levelUp(player);
    go(player, "saikutsu_btn", "ArtifactScene");
    player.on("mine, digging");
    while (!player.game().shown("lvup_pop"))
        player.tap({320, 400});
    readDialog(player, "mine's level-up", "lvup_pop.ok_btn");
    go(player, "listMC_1", "GameScene");
    explore(player);
}

void playOpening(Player& player)
{
    player.launch(Save{});
    player.on("title");
    player.awaitScene("TitleScene");
    go(player, "start_btn", "GameScene");
    player.on("opening");
    player.awaitThat(
        [&] {
            // All this runs at each check: 24 frames, a tap of two, and then one more from the
            // wait itself, so a tap comes every 27 frames.
            player.frames(kCameraMove);
            player.tap(engine::kStageCentre);
            return player.game().scene() != "GameScene";
        },
        "the end of the opening");
}

}  // namespace

void launchComplete(Player& player)
{
    player.launch(completeSave());
}

void visitEveryScreen(Player& player)
{
    // Each part launches a save of its own, which ends the game before it, so none depends on
    // where the last one stopped. The records carry on: a screen that two parts name alike gathers
    // the frames of both.
    playCompleteSave(player);
    playLateSave(player);
    playOpening(player);
}

double growthOverSceneChanges(Player& player, double leak)
{
    constexpr int kChanges = 200;
    constexpr int kChangesPerRound = 8;
    // One round makes 8 scene changes: planet, mine, planet, galaxy, mine, galaxy, shop, galaxy.
    // If this path changes, kChangesPerRound must change with it, or 25 rounds no longer make 200
    // changes.
    const auto playRound = [&] {
        // Warps only when the round starts on the overview, since enterPlanet needs a galaxy in
        // view.
        if (player.game().shown("MiniLayerObserver"))
            warpInto(player, 1);
        enterPlanet(player, 1);
        go(player, "saikutsu_btn", "ArtifactScene");
        leaveMine(player, "UpgradeScene");
        go(player, "back_btn", "GameScene");
        go(player, "saikutsu_btn", "ArtifactScene");
        leaveMine(player, "GameScene");
        go(player, "shop_btn", "ShopScene");
        go(player, "back_btn._in", "GameScene");
        player.frames(kCameraMove);
    };

    // Nothing switches this off again, so a timed tour on the same player has to come before this
    // call.
    player.hurry();
    launchComplete(player);
    player.awaitScene("GameScene");
    player.frames(kStay);
    playRound();
    // Lives until the function returns, so the blocks kept back still count in the last reading.
    std::vector<std::vector<char>> leaked;
    // A leak of 1 MB over 25 rounds keeps back 40,000 bytes in each.
    const auto leakBytes = static_cast<std::size_t>(leak * 1e6 / (kChanges / kChangesPerRound));
    const double before = megabytesInUse();
    for (int changes = 0; changes < kChanges; changes += kChangesPerRound) {
        playRound();
        if (leakBytes > 0)
            leaked.emplace_back(leakBytes, 'x');
    }
    return megabytesInUse() - before;
}

}  // namespace bench
