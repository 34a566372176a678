/*
 * Checks that a FileStore gives values back exactly and that damage, a kill or a full disk doesn't
 * cost the last good save. Values go in with set(), are written by flush(), and settle() comes
 * before any check of how the writing went. The helpers open a new store each time, so what they
 * read has been through the files, while peek() can look into the folder even when a store holds
 * it. Several tests write the files directly and then compare values, file contents and standard
 * error.
 */
#include "host/FileStore.h"

#include "drive/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

namespace host {
namespace {

using engine::StoreValue;
using List = StoreValue::List;
using testing::HasSubstr;
namespace fs = std::filesystem;

class FileStoreTest : public testing::Test {
protected:
    // The store ends with the function and so gives up the folder; a second store on a held folder
    // throws.
    void save(const char* key, StoreValue value)
    {
        FileStore store{folder};
        store.set(key, std::move(value));
        store.flush();
    }

    // What a new start reads, and what it says on standard error.
    std::pair<StoreValue, std::string> reopen(const char* key)
    {
        testing::internal::CaptureStderr();
        // The unnamed store is destroyed at the end of this line, so whatever it says while
        // closing is captured too.
        auto value = FileStore{folder}.get(key);
        return {std::move(value), testing::internal::GetCapturedStderr()};
    }

    // What the flush says on standard error, with room for only 1,000 bytes in a file.
    static std::string flushOnAFullDisk(FileStore& store)
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. A lowered hard limit couldn't be raised again by an
        // ordinary process.
        const rlimit small{1000, usual.rlim_max};
        // By default this signal ends the process when a file outgrows the limit; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        testing::internal::CaptureStderr();
        setrlimit(RLIMIT_FSIZE, &small);
        store.flush();
        // Must come before the limit is lifted, or a write still under way could succeed.
        store.settle();
        setrlimit(RLIMIT_FSIZE, &usual);
        return testing::internal::GetCapturedStderr();
    }

    // Members are initialised in this order: folder needs temporary, and file needs folder.
    drive::TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path();
    std::filesystem::path file = folder / FileStore::kFileName;
};

TEST_F(FileStoreTest, ValuesComeBackExactlyButOnlyWhenFlushed)
{
    const StoreValue stamps{List{List{0, 1'800'000'000'123}, List{0.1, -999'999'999'999, 1e300}}};
    save("stamps", stamps);
    FileStore{folder}.set("stamps", 1);

    EXPECT_EQ(reopen("stamps"), std::pair(stamps, std::string{}));
    EXPECT_THAT(*readFile(file), HasSubstr("[0,1800000000123]"));
}

TEST_F(FileStoreTest, KeepsWhatItDoesNotUnderstand)
{
    std::ofstream{file} << R"({"later":{"name":"별"},"mixed":[1,"two",null]})";
    save("money", 5);

    EXPECT_EQ(readFile(file), R"({"later":{"name":"별"},"mixed":[1,"two",null],"money":5})"
                              "\n");
    // The file keeps the foreign entries as they were, but a reader gets empty values for the text
    // and the null.
    EXPECT_EQ(reopen("mixed").first, StoreValue(List{1, {}, {}}));
}

TEST_F(FileStoreTest, ADamagedFileIsMovedAsideAndTheGoodCopyUsed)
{
    save("money", 7);
    // Not all of these are broken JSON: an empty object and a misspelt key must also count as
    // damage. The last nests 50,000 deep, which would strain a parser that calls itself for each
    // level.
    const std::vector<std::string> damages{"",
                                           R"({"money":12)",
                                           "[1]",
                                           "{}",
                                           R"({"mnney":7})",
                                           std::string(64, '\0'),
                                           R"({"money":1e999})",
                                           R"({"money":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"};
    for (const auto& damage : damages) {
        std::ofstream{file} << damage;
        const auto [money, said] = reopen("money");
        EXPECT_EQ(money, 7);
        EXPECT_THAT(said, HasSubstr("damaged"));
        EXPECT_EQ(FileStore::peek(folder, "money"), 7);
    }
    for (std::size_t index = 0; index < damages.size(); ++index)
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(index + 1)), damages[index]);
}

TEST_F(FileStoreTest, ASaveThatIsPutInItsPlaceCountsAsItIs)
{
    save("money", 7);
    save("crystal", 3);
    // Unlike the damaged files, this one is taken at its word: crystal stays empty and isn't
    // fetched from the copy.
    std::ofstream{file} << R"({"money":9})";

    EXPECT_EQ(reopen("money").first, 9);
    EXPECT_EQ(reopen("crystal").first, StoreValue{});
}

TEST_F(FileStoreTest, WithBothFilesDamagedItStartsEmptyAndOverwritesNeither)
{
    const auto copy = folder / FileStore::kCopyName;
    std::ofstream{file} << "one";
    std::ofstream{copy} << "two";

    EXPECT_EQ(reopen("money").first, StoreValue{});
    save("money", 1);
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), "one");
    EXPECT_EQ(readFile(copy.string() + ".damaged-1"), "two");
}

TEST_F(FileStoreTest, AKillDuringAFlushLeavesTheStateBeforeOrAfterIt)
{
    constexpr std::size_t kEntries = 2000;
    save("rows", List(kEntries, 0));
    double last = 0;
    for (int round = 0; round < 40; ++round) {
        // The pipe tells the parent when the child's first flush has settled: the child then
        // closes its end, and the parent's read returns 0.
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const auto child = fork();
        if (child == 0) {
            FileStore store{folder};
            for (double count = last + 1;; ++count) {
                // Every entry holds the same count, so a file mixed from two flushes would show as
                // unequal rows.
                store.set("rows", List(kEntries, count));
                store.flush();
                store.settle();
                close(ready[1]);
                // Later rounds then close -1, which does nothing, and not a descriptor that the
                // store may have been given under the old number.
                ready[1] = -1;
            }
        }
        // While the parent held its own writing end open, the read below would never see the end.
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // The delay grows from 0 to 39 * 211 = 8,229 microseconds, so the kills fall at different
        // points of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 211});
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened again, as it holds it until then.
        waitpid(child, nullptr, 0);

        const auto [rows, said] = reopen("rows");
        ASSERT_EQ(said, "");
        ASSERT_GT(rows[0].number(), last);
        last = *rows[0].number();
        ASSERT_EQ(rows, StoreValue(List(kEntries, last)));
    }
}

TEST_F(FileStoreTest, AFullDiskIsReportedAndLeavesTheOldFileWhole)
{
    save("money", 7);
    FileStore store{folder};
    store.set("money", 8);
    // 5,000 entries need at least 5,000 digits, far beyond the 1,000 bytes allowed.
    store.set("bulk", List(5000, 1));

    EXPECT_THAT(flushOnAFullDisk(store), HasSubstr("could not be saved"));
    EXPECT_EQ(FileStore::peek(folder, "money"), 7);
    // Nothing is set again: a failed flush must leave its values waiting for the next one.
    store.flush();
    store.settle();
    EXPECT_EQ(FileStore::peek(folder, "money"), 8);
}

// The copier makes the flushes' files ahead of them, a few at a time. Such a file fails as any other, and none is left
// behind.
TEST_F(FileStoreTest, TheFileMadeAheadFailsAsAnyOtherAndLeavesNothingBehind)
{
    const auto draft = fs::path{file} += ".tmp";
    const auto lastDraft = fs::path{file} += ".tmp3";
    save("money", 7);
    {
        FileStore store{folder};
        // No value has been set yet, so the drafts can only come from the work done ahead. The
        // wait gives up after 2,000 rounds of at least 1 ms.
        for (int wait = 0; !(fs::exists(draft) && fs::exists(lastDraft)) && wait < 2000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        ASSERT_TRUE(fs::exists(draft));
        ASSERT_TRUE(fs::exists(lastDraft));
        store.set("bulk", List(5000, 1));

        EXPECT_THAT(flushOnAFullDisk(store), HasSubstr("could not be saved"));
        EXPECT_EQ(FileStore::peek(folder, "money"), 7);

        // Some of these find a file made ahead, some make their own.
        for (int count = 8; count <= 200; ++count) {
            store.set("money", count);
            store.flush();
            // The short rests give the copier time to get ahead again.
            if (count % 16 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
    }
    EXPECT_EQ(reopen("money").first, 200);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder})
        names.insert(entry.path().filename().string());
    // The set sorts the names, so the expected ones must stand in that order too.
    EXPECT_THAT(names, testing::ElementsAre(FileStore::kCopyName, FileStore::kFileName, "vesk.lock"));
}

TEST_F(FileStoreTest, OnlyOneStoreHasTheFolderAtATime)
{
    FileStore first{folder};
    EXPECT_THAT([&] { FileStore{folder}.flush(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));

    first.close();
    save("money", 2);
    // After close() the object still takes calls, but they must not reach the folder, which now
    // holds another store's 2.
    first.set("money", 1);
    first.flush();
    EXPECT_EQ(FileStore::peek(folder, "money"), 2);
}

}  // namespace
}  // namespace host
