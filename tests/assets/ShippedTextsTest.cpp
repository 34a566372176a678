/*
 * Puts the game's texts into the fields that show them and expects misfits() or misfitsOnStage()
 * to come back empty. Lines that a screen picks by chance are set directly through expectToFit(),
 * while figures, names and dialogs are reached by driving a running game from a prepared save. One
 * test looks at characters instead, and asks the font for those in the master data, the symbols
 * and the code.
 */
#include "Bodies.h"
#include "bake/Files.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/explore/Kansei_pop.h"
#include "game/hud/Rankup_pop.h"
#include "game/main/Galaxy_pop.h"
#include "game/planet/Living_pop.h"
#include "game/planet/Shousai_pop.h"
#include "play/support/Game.h"
#include "play/support/Proofreading.h"

#include <gmock/gmock.h>

#include <sstream>

namespace velmora::test {
namespace {

using engine::make;
using testing::IsEmpty;

// For the fields that show one of many lines by chance.
void expectToFit(std::string_view symbol, std::string_view path, const std::vector<std::string>& lines)
{
    const auto clip = make<engine::Clip>(symbol);
    auto& field = clip->child<engine::TextField>(path);
    for (const auto& line : lines) {
        field.setText(line);
        EXPECT_THAT(misfits(field), IsEmpty()) << symbol;
    }
}

std::string withoutComments(const std::string& source)
{
    std::string kept;
    std::istringstream lines{source};
    // find() gives npos, the largest value, where a mark is missing, so min() takes the earlier
    // mark or keeps the whole line. The blank in "// " spares the slashes of a web address.
    // getline() drops the line breaks, so the font is not asked for them.
    for (std::string line; std::getline(lines, line);)
        kept += line.substr(0, std::min(line.find("// "), line.find("<!--")));
    return kept;
}

TEST(ShippedTexts, TheFontHasEveryCharacterOfTheMasterTextsTheSymbolsAndTheCode)
{
    drive::Driver driver;
    driver.launchEmpty();
    const std::filesystem::path root = VELMORA_SOURCE_DIR;
    // What code and symbols hold in Japanese, the messages of programming errors and a name, reaches no screen.
    const auto isJapanese = [](char32_t character) { return character >= U'ぁ' && character <= U'\u9FFF'; };
    for (const std::string folder : {"assets/master", "assets/symbols", "src"}) {
        const auto files = bake::filesBelow(root / folder);
        // An empty folder would otherwise pass with nothing checked.
        ASSERT_THAT(files, testing::Not(IsEmpty())) << folder;
        for (const auto& file : files) {
            for (const char32_t character : engine::decodeUtf8(withoutComments(bake::readFile(file)))) {
                // Japanese is let through in symbols and code, but in the master data it must be
                // in the font like the rest.
                if (folder != "assets/master" && isJapanese(character))
                    continue;
                EXPECT_TRUE(driver.runtime().ports.fonts.has(character))
                    << "U+" << std::hex << static_cast<int>(character) << " in " << file;
            }
        }
    }
}

TEST(ShippedTexts, EveryTextOfTheSymbolsFits)
{
    Game game;
    for (const auto& symbol : game.runtime().library().symbolNames())
        EXPECT_THAT(misfits(*make<engine::Clip>(symbol)), IsEmpty()) << symbol;
}

TEST(ShippedTexts, EveryLineOfTalkFitsItsBubble)
{
    Game game;
    std::vector<std::string> talk;
    std::vector<std::string> interstitial;
    for (const auto* body : allBodies()) {
        interstitial.push_back(body->getMyDataBase().getInterAdTalk());
        // Talk depends on the level, so a body adds one line per level from kAlienLevel up, beside
        // its single line for the other dialog.
        for (int level = kAlienLevel; level <= body->getLimitLv(); ++level)
            talk.push_back(body->getMyDataBase().getTalky(level));
    }
    expectToFit("UpgradeScene", "talkyBox.talk_txt", talk);
    expectToFit("InterAdMC", "_window.talk_txt", interstitial);

    const auto& miners = pro().getSaikutsuTalkMasta();
    std::vector<std::string> left;
    std::vector<std::string> right;
    for (int row = 1; row <= miners.masta_limit; ++row) {
        left.push_back(miners.getLeftTalk(row));
        right.push_back(miners.getRightTalk(row));
    }
    expectToFit("ArtifactScene", "leftBox.in_txt", left);
    expectToFit("ArtifactScene", "rightBox.in_txt", right);
}

TEST(ShippedTexts, TheNamesDescriptionsAndTopFiguresOfEveryBodyFitItsDialogs)
{
    Game game{Save{}.wholeUniverse(10)};
    game.skipTitle();
    auto& scene = game.object<engine::Clip>("GameScene");
    auto& arrival = scene.add<Living_pop>();
    auto& record = scene.add<Shousai_pop>();
    auto& discovery = scene.add<Kansei_pop>();
    auto& levelUp = scene.child<Rankup_pop>("rankup_pop");
    auto& galaxy = scene.child<Galaxy_pop>("galaxy_pop");

    for (auto* body : allBodies()) {
        SCOPED_TRACE(body->getMyName());
        arrival._start(*body);
        record._view(scene, *body);
        levelUp._start(*body);
        // Planets are listed before the special ones, so discovery still shows the last planet
        // while galaxy takes its turn; the loop below measures all five dialogs regardless.
        if (body->isSpecial())
            galaxy._start(body->getMyGroup(), [] {});
        else
            discovery._start(body->getMyGroup(), body->getPlanetNo());
        game.awaitOpen("rankup_pop");
        game.frames(2);

        for (const auto* dialog :
             std::initializer_list<const engine::Clip*>{&arrival, &record, &discovery, &levelUp, &galaxy}) {
            EXPECT_THAT(misfits(*dialog), IsEmpty());
            EXPECT_THAT(misfitsOnStage(*dialog), IsEmpty());
        }
    }
}

// The richest player there can be, one step from the end: the last planet has the largest price, time and storage.
Save richest()
{
    return Save{}.wholeUniverse(10).stars(kStarCap).crystals(kCrystalCap).planet(3, 5, 9).fullStorage(3, 5);
}

void expectReadable(Game& game, std::string_view path)
{
    // Measuring waits 30 frames, so that the fit is not judged on the first moment after a change
    // of screen.
    game.frames(30);
    EXPECT_THAT(misfitsOnStage(game.object(path)), IsEmpty()) << path;
}

TEST(ShippedTexts, TheLargestFiguresFitThePlanetScreen)
{
    Game game{richest()};
    game.openPlanet(3, 5);
    // Shows that the save reached the screen with its twelve digits; with smaller figures the
    // checks below would prove little.
    EXPECT_EQ(game.text("mystars.star_txt"), "999,999,999,999");
    expectReadable(game, "UpgradeScene");
    game.tap("upgrade_btn");
    expectReadable(game, "menu_box");
    game.tap("menu_box.upgrade_btn");
    game.awaitGone("StarMC");
    expectReadable(game, "UpgradeScene");

    game.moveClock(100 * 3'600'000LL);
    game.answer("rankup_pop");
    game.moveClock(100 * 3'600'000LL);
    expectReadable(game, "UpgradeScene");
    game.tap("history_btn");
    // Nine taps, with frames in between for the dialog to follow, bring the record to level 10, as
    // the text below confirms.
    for (int level = 1; level < 10; ++level) {
        game.frames(8);
        game.tap("step_btn");
    }
    EXPECT_EQ(game.text("step_btn.lv_txt"), "Lv.10");
    expectReadable(game, "Shousai_pop");
}

TEST(ShippedTexts, EveryBodyFitsItsDetailBoxAndItsScreen)
{
    auto save = richest();
    // Even planets get 60 and odd ones 1e6, so a small and a large value both come up.
    for (const auto [galaxy, planet] : Pro::planets())
        save.planet(galaxy, planet, 10).producingFor(galaxy, planet, planet % 2 == 0 ? 60 : 1e6);
    Game game{save};
    game.skipTitle();
    for (const auto* body : allBodies()) {
        SCOPED_TRACE(body->getMyName());
        auto& main = game.main();
        // addScene() is told the scene and not the body, so these three fields must name the body
        // beforehand.
        main.readGroupNo = body->getMyGroup();
        main.readPlanetNo = body->slotNo();
        main.readSpecialFlg = body->isSpecial();
        sceneController().addScene(SceneId::UpgradeScene, false);
        game.awaitScene("UpgradeScene");
        expectReadable(game, "UpgradeScene");
        // Set before goBack(), so that the game scene comes back with the body's detail box, which
        // has another name for a special planet.
        main.back_scaleNo = BackScale::Planet;
        sceneController().goBack(false);
        game.awaitScene("GameScene");
        expectReadable(game, body->isSpecial() ? "sp_detail_box" : "detailBox");
    }
}

TEST(ShippedTexts, TheLargestFiguresFitTheExplorationAndTheMine)
{
    Game game{richest().planet(3, 5, 0).set("planetConstructedFlg", 3, 5, 0).set("crystalLv", 9)};
    game.skipTitle(SceneId::ShopScene);
    expectReadable(game, "ShopScene");
    // The same scene is measured again after this tap, since it may then show other figures.
    game.tap("done_btn");
    expectReadable(game, "ShopScene");
    game.tap("saikutsu_btn");
    game.awaitScene("ArtifactScene");
    expectReadable(game, "ArtifactScene");
}

}  // namespace
}  // namespace velmora::test
