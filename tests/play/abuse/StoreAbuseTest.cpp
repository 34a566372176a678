#include "drive/TemporaryFolder.h"
#include "host/FileStore.h"
#include "host/web/ChildProcess.h"
#include "play/abuse/RandomPlayer.h"
#include "play/abuse/Stages.h"
#include "play/support/Game.h"
#include "system/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using host::FileStore;
using nlohmann::json;

std::vector<int> levels()
{
    std::vector<int> all;
    for (const auto [galaxy, planet] : Pro::planets())
        all.push_back(savedata().getPlanetLv(galaxy, planet));
    return all;
}

// Each save holds one more star than the last, and the same count as the mine's experience. A save is done once the
// store has settled, as it does at the end of every frame.
[[noreturn]] void saveForEver(const fs::path& folder, std::atomic_ref<int> lastSaved)
{
    drive::Driver game{{.store = folder}};
    game.launch();
    for (int count = savedata().getDiamondExp() + 1;; ++count) {
        savedata().setMoney(count);
        savedata().setDiamondExp(count);
        savedata()._save();
        game.runtime().ports.store.settle();
        lastSaved = count;
    }
}

// Gives the count of the last save that the process knew to be done.
int killWhileSaving(const fs::path& folder, std::chrono::microseconds delay)
{
    const host::SharedMemory memory{sizeof(int)};
    const std::atomic_ref lastSaved{*reinterpret_cast<int*>(memory.bytes().data())};
    {
        host::ChildProcess saver{[&] { saveForEver(folder, lastSaved); }, {std::chrono::seconds{300}, 1U << 30}};
        while (lastSaved == 0) {
            if (saver.poll().has_value())
                throw std::runtime_error{"the game ended before it had saved"};
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        std::this_thread::sleep_for(delay);
    }
    return lastSaved;
}

void surviveKills(int kills)
{
    const drive::TemporaryFolder folder;
    Game game{saveAt(Stage::Middle), {.store = folder.path()}};
    const auto before = levels();
    Chance chance{1};
    int amidWriting = 0;
    for (int kill = 0; kill < kills; ++kill) {
        game.kill();
        const int saved = killWhileSaving(folder.path(), std::chrono::microseconds{chance.between(0, 20'000)});
        const auto fileText = host::readFile(folder.path() / FileStore::kFileName);
        // A draft may also lie there empty, made ahead of the next save, or hold the last file but one.
        const auto draft = host::readFile(folder.path() / FileStore::kFileName += ".tmp").value_or("");
        amidWriting += (!draft.empty() && !json::accept(draft)) ||
                       fileText != host::readFile(folder.path() / FileStore::kCopyName);
        ASSERT_TRUE(json::accept(fileText.value_or("")));

        game.launch();
        const int count = savedata().getDiamondExp();
        ASSERT_TRUE(count == saved || count == saved + 1) << count << " after " << saved;
        ASSERT_EQ(savedata().money(), count);
        ASSERT_EQ(levels(), before);
        game.awaitScene("TitleScene");
    }
    std::cout << kills << " kills, " << amidWriting << " of them with a save half written\n";
}

TEST(StoreAbuse, AKillWhileSavingLeavesTheLastSaveOrTheNext)
{
    surviveKills(5);
}

TEST(LongStoreAbuse, DISABLED_TwoHundredKills)
{
    surviveKills(200);
}

constexpr int kMostFlippedBits = 3;

// What a disk, a full disk or a careless copy does to a file. None stands for a file that is gone.
std::optional<std::string> withBrokenBytes(std::string text, Chance& chance)
{
    static const std::vector<std::string> kOtherContents{"",   "{}", "null",         "[]",
                                                         "42", " ",  "\xEF\xBB\xBF", std::string(9000, '[')};
    const auto at = chance.indexIn(text);
    const auto length = std::min<std::size_t>(chance.between(8, 512), text.size() - at);
    switch (chance.between(0, 8)) {
    case 0: return std::nullopt;
    case 1: return chance.among(kOtherContents);
    case 2: return text.substr(0, at);
    case 3: return text.substr(at);
    case 4: return text + text.substr(0, at);
    case 5: return text.replace(at, length, length, '\0');
    case 6: std::generate_n(&text[at], length, [&] { return static_cast<char>(chance.between(0, 255)); }); return text;
    default:
        for (int flips = chance.between(1, kMostFlippedBits); flips > 0; --flips) {
            auto& byte = chance.among(text);
            byte = static_cast<char>(byte ^ (1 << chance.between(0, 7)));
        }
        return text;
    }
}

// What an editor does to a file: it stays well formed, and holds what the game would never write.
std::string withWrongValues(const std::string& text, Chance& chance)
{
    static const auto kValues = json::parse(R"([0, 0, 1, 1, 2, 2, 3, 5, 10, 11, 99, -1, 0.5, 2147483647, -2147483649,
        1e15, 1e19, -1e19, 1e308, -1e308, 5e-324, null, true, "7", {}, [], [[]], [1, 2], [[9, 9], [9, 9, 9]]])");
    auto save = json::parse(text);
    for (int edits = chance.between(1, 30); edits > 0; --edits) {
        auto* value = &*std::next(save.begin(), static_cast<int>(chance.indexIn(save)));
        while (value->is_array() && !value->empty() && !chance.oneIn(10))
            value = &chance.among(*value);
        *value = chance.among(kValues);
    }
    if (chance.oneIn(3))
        save.erase(std::next(save.begin(), static_cast<int>(chance.indexIn(save))));
    return save.dump();
}

// A game whose store is replaced before each launch by a damaged one.
class DamagedStore : public testing::TestWithParam<int> {
protected:
    struct Original {
        std::string text;
        std::vector<int> levels;
    };

    DamagedStore()
    {
        for (const auto stage : {Stage::Early, Stage::Middle, Stage::Complete}) {
            clearStore();
            saveAt(stage).writeTo(folder);
            game.launch();
            savedata()._save();
            const auto reached = levels();
            game.quit();
            originals.push_back({host::readFile(folder / FileStore::kFileName).value(), reached});
        }
    }

    void clearStore()
    {
        game.kill();
        fs::remove_all(folder);
        fs::create_directory(folder);
    }

    void launchOn(const std::optional<std::string>& file, const std::optional<std::string>& copy)
    {
        clearStore();
        if (file)
            host::replaceFile(folder / FileStore::kFileName, *file, host::Durability::Kill);
        if (copy)
            host::replaceFile(folder / FileStore::kCopyName, *copy, host::Durability::Kill);
        game.launch();
    }

    void startOnBrokenBytes(const Original& original, Chance& chance)
    {
        const auto file = withBrokenBytes(original.text, chance);
        const bool hasGoodCopy = !chance.oneIn(5);
        SCOPED_TRACE(testing::PrintToString(file));
        launchOn(file, hasGoodCopy ? original.text : withBrokenBytes(original.text, chance));
        if (const auto now = levels(); hasGoodCopy && now != original.levels) {
            // Flipped bits that leave sound JSON, as a digit turned into another or a comma into a point that joins
            // two levels, leave a file that nothing tells from a sound one: the game shows what it holds, as it
            // would with no copy beside it.
            ASSERT_TRUE(json::accept(file.value_or("")));
            launchOn(file, std::nullopt);
            EXPECT_EQ(now, levels());
        }
        game.awaitScene("TitleScene");
    }

    void playOnWrongValues(const Original& original, Chance& chance, int seed)
    {
        const auto file = withWrongValues(original.text, chance);
        SCOPED_TRACE(file);
        launchOn(file, original.text);
        RandomPlayer player{game, static_cast<std::uint64_t>(seed), tally};
        try {
            player.findPlanet();
            player.play(300);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << '\n' << player.story();
        }
    }

    // A file's number settles its damage. Every tenth is one with wrong values.
    void tryFiles(int first, int count)
    {
        for (int number = first; number < first + count; ++number) {
            SCOPED_TRACE("file " + std::to_string(number));
            Chance chance{static_cast<std::uint64_t>(number)};
            game.options.device = static_cast<drive::DeviceKind>(chance.between(0, 3));
            game.setClock(drive::kDefaultClock);
            const auto& original = chance.among(originals);
            if (number % 10 == 0)
                playOnWrongValues(original, chance, number);
            else
                startOnBrokenBytes(original, chance);
            game.record.log.clear();
            game.record.extensionCalls.clear();
        }
    }

    drive::Driver game;
    fs::path folder = game.storeFolder();
    std::vector<Original> originals;
    Tally tally;
};

TEST_P(DamagedStore, TheGameStartsAndKeepsWhatTheGoodCopyHolds)
{
    tryFiles(GetParam() * 20, 20);
}

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedStore, testing::Range(0, 2));

using LongDamagedStore = DamagedStore;

TEST_P(LongDamagedStore, DISABLED_AQuarterOfTenThousandFiles)
{
    constexpr int kFiles = 2500;
    tryFiles((GTEST_FLAG_GET(random_seed) * 4 + GetParam()) * kFiles, kFiles);
    std::cout << tally << '\n';
}

INSTANTIATE_TEST_SUITE_P(Abuse, LongDamagedStore, testing::Range(0, 4));

}  // namespace
}  // namespace velmora::test
