#pragma once

#include "engine/Store.h"
#include "host/Files.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <condition_variable>
#include <map>
#include <memory>
#include <thread>

namespace host {

// The local store as one JSON object in a folder, with a copy of the last good state beside it. A damaged file is moved
// aside and the copy used; what goes wrong is told on standard error and never stops the game. Keys and values that the
// game does not know are kept. A flush hands its text to a thread of its own, which puts it in the file's place while
// the frame goes on, and it survives a kill once `settle` has returned. Waiting for the disk would hold up the frame,
// so a second thread does that, and writes the copy: a power cut loses at most the last moment. That thread also makes
// the next flushes' files ahead, a few at a time, for making a file takes longer than writing it.
class FileStore final : public engine::Store {
public:
    static constexpr const char* kFileName = "vesk.json";
    static constexpr const char* kCopyName = "vesk.good.json";

    // Throws if the folder cannot be used, or while another store has it open.
    explicit FileStore(std::filesystem::path folder, Durability durability = Durability::PowerCut);
    ~FileStore() override;

    engine::StoreValue get(std::string_view key) const override;
    void set(std::string_view key, engine::StoreValue value) override;
    void flush() override;
    void settle() override;

    // Gives up the folder: later flushes write nothing.
    void close();

    // What the folder's file holds under a key, whether or not a store has it open.
    static engine::StoreValue peek(const std::filesystem::path& folder, std::string_view key);

private:
    void lock();
    void load();
    void writeFlushes(const std::stop_token& stop);
    bool replace(const std::string& text);
    void writeCopy(const std::string& text);
    void keepCopy(const std::stop_token& stop);
    void makeDrafts();
    void dropDrafts();
    std::filesystem::path draftPath(std::size_t slot) const;

    std::filesystem::path folder_;
    Durability durability_;
    std::optional<FileDescriptor> lock_;
    std::unique_ptr<nlohmann::json> values_;
    // The values of the keys that have been read or set, as `values_` gives them back.
    mutable std::map<std::string, engine::StoreValue, std::less<>> known_;
    std::mutex flushMutex_;
    std::condition_variable_any flushWaits_;  // for a text to write, and for one written
    std::optional<std::string> waitingFlush_;
    bool isWriting_ = false;
    std::string handed_;  // the text of the last flush, unless writing it failed
    std::mutex mutex_;
    std::condition_variable_any copyWaits_;
    std::string waitingCopy_;
    // Enough for the saves that a tap makes while the copier waits for the disk.
    static constexpr std::size_t kDrafts = 3;
    std::mutex draftMutex_;                                        // for the drafts' paths too
    std::array<std::unique_ptr<FileDescriptor>, kDrafts> drafts_;  // each empty, if made
    std::jthread copier_;                                          // last, for the folder stays locked until it is done
    std::jthread writer_;
};

}  // namespace host
