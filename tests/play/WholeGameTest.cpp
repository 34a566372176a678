#include "game/hud/Dialog.h"
#include "play/support/Game.h"
#include "play/support/Proofreading.h"
#include "play/support/Publisher.h"
#include "system/Services.h"

#include <gmock/gmock.h>

#include <map>

namespace velmora::test {
namespace {

using testing::IsEmpty;

constexpr std::int64_t kDay = 24 * 3'600'000LL;
// Longer than any camera move, fade or flight of stars.
constexpr int kRestFrames = 30;

// Someone who plays by touch alone, and answers whatever opens. The saved game is only read, to decide on the next
// move.
class Player {
public:
    explicit Player(Game& game) : game_(game) {}

    // How often each dialog, page and movie has been met.
    std::map<std::string, int> met;

    void watchOpening()
    {
        arriveAt("GameScene");
        for (const auto* movie : {"TutorialMovie", "LetsMovie"}) {
            met[movie] += game_.shown(movie);
            game_.sitThrough(movie);
        }
        arriveAt("ShopScene");
    }

    // From the exploration screen to the screen of the planet that it finds.
    void explore(PlanetId planet)
    {
        game_.frames(kRestFrames);
        game_.tap("done_btn");
        game_.frames(kRestFrames);
        for (int boost = 0; boost < 3; ++boost)
            game_.tap("buttonMC");
        game_.moveClock(kDay);
        arriveAt("GameScene");
        ASSERT_EQ(game_.level(planet.groupNo, planet.planetNo), 1);
        enterSelectedPlanet();
    }

    // From a planet's screen, after earning the price there.
    void leaveToExplore(PlanetId next)
    {
        earn(savedata().getPlanetData(next.groupNo, next.planetNo)->getUpgradeCost(0));
        go("back_btn", "GameScene");
        if (!savedata().getFindGalaxyFlg(next.groupNo))
            findGalaxy(next.groupNo);
        go("shop_btn", "ShopScene");
    }

    // From the main screen, and on to the overview.
    void findGalaxy(int galaxy)
    {
        tapAndRest("fukan_btn");
        game_.awaitGone("warpMC");
        game_.frames(kRestFrames);
        game_.tap(game_.object("NewGalaxyMC").toStage());
        answerUntil([&] { return game_.storedNumber("findGalaxyFlgs", galaxy) == 1; }, "the new galaxy");
    }

    void enterSelectedPlanet()
    {
        game_.frames(kRestFrames);
        go("selectMC", "UpgradeScene");
    }

    // Collects on the planet that is shown, once a day.
    void earn(double price)
    {
        while (savedata().money() < price) {
            const double before = savedata().money();
            game_.moveClock(kDay);
            game_.frames(4);
            game_.tap("collect_btn");
            if (savedata().money() <= before)
                throw std::runtime_error{"collecting paid nothing"};
            game_.awaitGone("StarMC");
        }
    }

    void raiseTo(int level)
    {
        while (shownPlanet().getMyLevel() < level) {
            startConstruction();
            game_.moveClock(kDay);
            awaitLevelUp();
        }
    }

    void startConstruction()
    {
        earn(shownPlanet().getUpgradeCost());
        game_.tap("upgrade_btn");
        game_.frames(6);
        game_.tap("menu_box.upgrade_btn");
    }

    void awaitLevelUp()
    {
        const int before = met["Rankup_pop"];
        answerUntil([&] { return met["Rankup_pop"] > before; }, "the level-up");
        // The box with the collect button fades back in.
        game_.frames(8);
    }

    // From a planet's screen and back.
    void mineOneLevel()
    {
        go("saikutsu_btn", "ArtifactScene");
        for (int taps = 0; taps < savedata().getMustDiamondExp(1) * DIGG_LIMIT_POINT; ++taps)
            game_.tap({320, 400});
        answerUntil([&] { return met.contains("DiamondLvup_pop"); }, "the mine's level-up");
        const auto& jewels = game_.object<engine::Clip>("jewelContainer").children();
        for (auto left = jewels.size(); left > 0 && !jewels.empty(); --left)
            tapAndRest(jewels.back()->toStage());
        go("back_btn", "UpgradeScene");
    }

    // It crosses the solar system when that is entered.
    void catchUfo()
    {
        // A body in front of it would take the tap.
        const auto isClearOf = [&](const std::string& body) {
            const auto path = "solar_system." + body;
            return !game_.shown(path) || std::abs(game_.bounds(path).x - game_.bounds("ufo").x) > 100;
        };
        game_.awaitGone("warpMC");
        game_.awaitThat(
            [&] {
                return game_.shown("ufo") && game_.bounds("ufo").x < 620 && isClearOf("Sun") && isClearOf("Mercury") &&
                       isClearOf("Venus");
            },
            "the UFO");
        game_.tap("ufo");
        answerUntil([&] { return met.contains("Ufo_pop"); }, "the present");
    }

    void lookAt(const std::string& page, std::string_view button)
    {
        game_.tap(button);
        game_.await(page + ".close_btn");
        game_.frames(kRestFrames);
        close(page, "close_btn");
    }

    void go(std::string_view button, std::string_view scene)
    {
        game_.tap(button);
        arriveAt(scene);
    }

    void arriveAt(std::string_view scene)
    {
        answerUntil([&] { return game_.scene() == scene && !sceneController().isCurtainShown(); }, scene);
    }

    template <class Target>
    void tapAndRest(Target target)
    {
        game_.tap(target);
        game_.frames(kRestFrames);
    }

    static PlanetData& shownPlanet()
    {
        const auto& main = Main::getInstance();
        return *savedata().getPlanetData(main.readGroupNo, main.readSpecialFlg ? kSpecialPlanetNo : main.readPlanetNo);
    }

private:
    // Ends once the condition holds and nothing is left to answer.
    void answerUntil(const std::function<bool()>& condition, std::string_view what)
    {
        game_.awaitThat([&] { return !answerTopmost() && condition(); }, what);
    }

    bool answerTopmost()
    {
        const auto survey = game_.survey();
        if (survey.find("InterAdMC")) {
            close("InterAdMC", "close_btn");
        } else if (survey.find("Zengamen.close_btn")) {
            close("Zengamen", "close_btn");
        } else if (survey.find("Push_pop")) {
            game_.frames(kRestFrames);
            close("Push_pop", "ok_btn");
        } else if (const auto box = survey.find("_dialog")) {
            answer(dynamic_cast<Dialog&>(*box->object->parent()));
        } else {
            // A special planet's level-up, and the mine's, play an intro before their box shows.
            return survey.find("Rankup_pop") || survey.find("DiamondLvup_pop");
        }
        return true;
    }

    void answer(const Dialog& dialog)
    {
        const auto name = dialog.symbol();
        game_.awaitThat([&] { return dialog.isOpen(); }, name);
        if (name == "Ufo_pop")
            game_.awaitThat(
                [&] { return game_.object<engine::Clip>("Ufo_pop.ok_btn").currentLabel() == "readyFrame"; });
        EXPECT_THAT(misfitsOnStage(dialog), IsEmpty());
        ++met[name];
        game_.tap(name + (name == "Review_pop" ? ".deny_btn" : ".ok_btn"));
        game_.awaitGone(name + "._dialog");
    }

    void close(const std::string& page, const std::string& button)
    {
        ++met[page];
        game_.tap(page + "." + button);
        game_.awaitGone(page + "." + button);
    }

    Game& game_;
};

// What a player tries once there are stars to spare, on the second planet's screen.
void lookAround(Game& game, Player& player)
{
    player.lookAt("Shousai_pop", "history_btn");
    player.lookAt("Setting_pop", "setting_btn");
    player.lookAt("Appjisha", "jisha_btn");

    player.mineOneLevel();
    const int crystals = game.crystals();
    player.startConstruction();
    game.frames(kRestFrames);
    game.tap("skip_done_btn");
    player.awaitLevelUp();
    EXPECT_LT(game.crystals(), crystals);

    // The UFO comes five minutes after the launch at the earliest.
    game.skip(300'000);
    player.go("back_btn", "GameScene");
    player.tapAndRest("fukan_btn");
    game.awaitGone("warpMC");
    player.tapAndRest("t_next_btn");
    game.tap("selectMC");
    player.catchUfo();
}

// By the console, from the overview or from the planet's galaxy. Planet 0 is the special one.
void returnTo(Game& game, Player& player, PlanetId planet)
{
    if (!game.shown("fukan_btn")) {
        game.frames(kRestFrames);
        for (int galaxy = 1; galaxy <= planet.groupNo; ++galaxy)
            game.tap("t_next_btn");
        game.tap("selectMC");
        game.awaitGone("warpMC");
    }
    game.frames(kRestFrames);
    // The first step reaches the special planet.
    for (int step = 0; step <= planet.planetNo; ++step)
        player.tapAndRest("t_next_btn");
    player.enterSelectedPlanet();
}

TEST(WholeGame, IsPlayedByTouchFromAnEmptyStoreToTheLastLevelOfEveryBody)
{
    Publisher publisher;
    Game game{Save{}, publisher.options({.device = drive::DeviceKind::Ios, .height = 1136})};
    Player player{game};
    player.watchOpening();

    for (const auto planet : Pro::planets()) {
        SCOPED_TRACE(Pro::getPlanetName(planet.groupNo, planet.planetNo));
        if (planet != Pro::planets().front())
            player.leaveToExplore(planet);
        ASSERT_NO_FATAL_FAILURE(player.explore(planet));
        if (planet == PlanetId{1, 2}) {
            lookAround(game, player);
            returnTo(game, player, planet);
        }
        if (planet.planetNo == 3) {
            // Killed in the middle of a construction, which ends while the game is away.
            player.startConstruction();
            game.kill();
            game.moveClock(kDay);
            game.launch();
            player.arriveAt("GameScene");
            returnTo(game, player, planet);
            player.awaitLevelUp();
        }
        player.raiseTo(10);
    }
    player.go("back_btn", "GameScene");
    player.findGalaxy(4);

    // The aliens of the special planets introduce themselves to whoever visits.
    for (int galaxy = Pro::GROUP_NUM; galaxy >= 1; --galaxy) {
        returnTo(game, player, {galaxy, 0});
        if (galaxy == Pro::GROUP_NUM)
            player.awaitLevelUp();  // the black hole has earned its levels before it was found
        player.go("listMC_1", "GameScene");
    }

    game.restart();
    for (const auto [galaxy, planet] : Pro::planets())
        EXPECT_EQ(game.level(galaxy, planet), 10) << galaxy << '-' << planet;
    for (const auto& [galaxy, level] : {std::pair{1, 10}, {2, 5}, {3, 5}, {4, 5}})
        EXPECT_EQ(game.specialLevel(galaxy), level) << galaxy;

    using testing::Ge;
    using testing::Pair;
    EXPECT_THAT(player.met,
                testing::UnorderedElementsAre(Pair("Zengamen", Ge(1)), Pair("Push_pop", Ge(1)),
                                              Pair("TutorialMovie", 1), Pair("LetsMovie", 1), Pair("Kansei_pop", 19),
                                              Pair("Rankup_pop", Ge(19 * 9 + 4)), Pair("Living_pop", 23),
                                              Pair("Shousai_pop", 1), Pair("Setting_pop", 1), Pair("Appjisha", 1),
                                              Pair("Diamond_pop", 1), Pair("DiamondLvup_pop", 1), Pair("Ufo_pop", 1),
                                              Pair("Review_pop", 1), Pair("Galaxy_pop", 3), Pair("InterAdMC", Ge(1))));
}

}  // namespace
}  // namespace velmora::test
