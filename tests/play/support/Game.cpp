/*
 * Starts the real game on a prepared save and steers it by scene, dialog and log line. The save is
 * written to the store folder before the launch, and a restart keeps that folder, so the game
 * comes back on what it had stored. Numbers from the store pass through one helper, which throws
 * on anything that is not a number.
 */
#include "play/support/Game.h"

#include "game/hud/Dialog.h"
#include "system/Services.h"

#include <algorithm>

namespace velmora::test {

namespace {

double numberIn(const engine::StoreValue& value, std::string_view key)
{
    if (const auto number = value.number())
        return *number;
    throw std::runtime_error{"the save file holds no such number under " + std::string{key}};
}

}  // namespace

Game::Game(const Save& save, drive::Options initial) : Driver(std::move(initial))
{
    save.writeTo(storeFolder());
    launch();
}

Game& Game::restart()
{
    kill();
    launch();
    return *this;
}

void Game::skipTitle(SceneId next)
{
    awaitScene("TitleScene");
    sceneController().toScene(next, false);
    awaitScene(sceneName(next));
}

void Game::openPlanet(int galaxy, int planet)
{
    // The choice of planet is set before the scene changes, because skipTitle returns only once
    // the next scene is there.
    main().readGroupNo = galaxy;
    main().readPlanetNo = planet;
    main().readSpecialFlg = planet == kSpecialPlanetNo;
    skipTitle(SceneId::UpgradeScene);
}

void Game::awaitOpen(const std::string& dialog)
{
    awaitThat([&] { return shown(dialog) && object<Dialog>(dialog).isOpen(); }, dialog);
}

void Game::answer(const std::string& dialog, const std::string& button)
{
    awaitOpen(dialog);
    tap(dialog + "." + button);
    awaitGone(dialog + "._dialog");
}

void Game::sitThrough(std::string_view movie)
{
    // The condition does the tapping itself: each check that still finds the movie taps the
    // stage's centre once more.
    awaitThat(
        [&] {
            if (!shown(movie))
                return true;
            tap(engine::kStageCentre);
            return false;
        },
        std::string{movie} + " to end");
}

bool Game::logged(std::string_view line) const
{
    return std::ranges::find(record.log, line) != record.log.end();
}

double Game::storedNumber(std::string_view key)
{
    return numberIn(stored(key), key);
}

double Game::storedNumber(std::string_view key, int galaxy)
{
    return numberIn(stored(key)[galaxy], key);
}

double Game::storedNumber(std::string_view key, int galaxy, int planet)
{
    return numberIn(stored(key)[galaxy][planet], key);
}

}  // namespace velmora::test
