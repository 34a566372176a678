#include "host/FileStore.h"

#include "host/ForkGuard.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace host {

namespace fs = std::filesystem;
using engine::StoreValue;
using nlohmann::json;

namespace {

constexpr const char* kLockName = "vesk.lock";
// Values are copied and written recursively, so a file that nests without end counts as damaged.
constexpr int kMaxDepth = 32;

StoreValue fromJson(const json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_array())
        return {};
    StoreValue::List list;
    std::ranges::transform(value, std::back_inserter(list), fromJson);
    return list;
}

json toJson(const StoreValue& value)
{
    if (const auto* list = value.list()) {
        auto array = json::array();
        std::ranges::transform(*list, std::back_inserter(array), toJson);
        return array;
    }
    const auto number = value.number();
    if (!number)
        return nullptr;
    constexpr double kLargestExact = 0x1p53;
    const bool isWhole = std::trunc(*number) == *number && std::abs(*number) <= kLargestExact;
    return isWhole ? json(static_cast<std::int64_t>(*number)) : json(*number);
}

StoreValue valueAt(const json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? StoreValue{} : fromJson(*found);
}

std::optional<json> readObject(const fs::path& path)
{
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, const json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    auto object = json::parse(readFile(path).value_or(""), watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !object.is_object())
        return std::nullopt;
    return std::make_optional(std::move(object));
}

void moveAside(const fs::path& path)
{
    if (!fs::exists(path))
        return;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fs::path{path} += ".damaged-" + std::to_string(number);
    fs::rename(path, aside);
    std::cerr << "The save file " << path << " is damaged; it has been moved to " << aside << ".\n";
}

// The store never drops or renames a key, so a well-formed file is damaged too if it has been emptied or a name in it
// is garbled. Going on from it would overwrite the copy with the loss. A save that was put in its place is neither.
bool hasLostKeys(const json& file, const json& copy)
{
    if (!file.empty() && file.size() != copy.size())
        return false;
    const auto items = copy.items();
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return !file.contains(item.key()); });
}

template <class Act>
bool tryToSave(const Act& act)
try {
    act();
    return true;
} catch (const std::system_error& error) {
    std::cerr << "The game could not be saved: " << error.what() << '\n';
    return false;
}

bool tryToReplace(const fs::path& path, std::string_view text, Durability durability)
{
    return tryToSave([&] { replaceFile(path, text, durability); });
}

}  // namespace

FileStore::FileStore(fs::path folder, Durability durability)
    : folder_(std::move(folder)), durability_(durability), values_(std::make_unique<json>(json::value_t::object))
{
    fs::create_directories(folder_);
    lock();
    writer_ = std::jthread{[this](const std::stop_token& stop) { writeFlushes(stop); }};
    load();
    if (durability_ == Durability::PowerCut)
        copier_ = std::jthread{[this](const std::stop_token& stop) { keepCopy(stop); }};
}

FileStore::~FileStore()
{
    close();
}

void FileStore::lock()
{
    lock_.emplace(folder_ / kLockName, O_RDONLY | O_CREAT);
    // Any other failure means a file system without locks, on which the game must still run.
    if (flock(lock_->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error{"another copy of the game is already running on the save in " + folder_.string()};
}

void FileStore::load()
{
    known_.clear();
    auto file = readObject(folder_ / kFileName);
    auto copy = readObject(folder_ / kCopyName);
    if (file && !(copy && hasLostKeys(*file, *copy))) {
        *values_ = std::move(*file);
        return;
    }
    moveAside(folder_ / kFileName);
    if (!copy) {
        moveAside(folder_ / kCopyName);
        return;
    }
    *values_ = std::move(*copy);
    std::cerr << "The game goes on from the last good copy of its save, " << folder_ / kCopyName << ".\n";
    flush();
}

StoreValue FileStore::get(std::string_view key) const
{
    if (const auto known = known_.find(key); known != known_.end())
        return known->second;
    return known_.emplace(key, valueAt(*values_, key)).first->second;
}

// A save sets every key, and most have not changed.
void FileStore::set(std::string_view key, StoreValue value)
{
    if (const auto known = known_.find(key); known != known_.end() && known->second == value)
        return;
    const auto& stored = (*values_)[key] = toJson(value);
    known_.insert_or_assign(std::string{key}, fromJson(stored));
}

void FileStore::flush()
{
    auto text = values_->dump() + '\n';
    const std::lock_guard lock{flushMutex_};
    if (!lock_ || text == handed_)
        return;
    handed_ = text;
    // One that still waits is written no more: this one holds all that it held.
    waitingFlush_ = std::move(text);
    flushWaits_.notify_all();
}

void FileStore::settle()
{
    std::unique_lock lock{flushMutex_};
    flushWaits_.wait(lock, [this] { return !waitingFlush_ && !isWriting_; });
}

// What still waits is written before the thread ends.
void FileStore::writeFlushes(const std::stop_token& stop)
{
    std::unique_lock lock{flushMutex_};
    while (flushWaits_.wait(lock, stop, [this] { return waitingFlush_.has_value(); })) {
        const auto text = *std::exchange(waitingFlush_, std::nullopt);
        isWriting_ = true;
        lock.unlock();
        bool isWritten = false;
        {
            const ForkGuard working;
            isWritten = replace(text);
            if (isWritten)
                writeCopy(text);
        }
        lock.lock();
        // The same text again must try again.
        if (!isWritten && handed_ == text)
            handed_.clear();
        isWriting_ = false;
        flushWaits_.notify_all();
    }
}

bool FileStore::replace(const std::string& text)
{
    const std::lock_guard lock{draftMutex_};
    const auto made = std::ranges::find_if(drafts_, [](const auto& draft) { return draft != nullptr; });
    if (made == drafts_.end())
        return tryToReplace(folder_ / kFileName, text, Durability::Kill);
    const auto draft = std::move(*made);
    const auto path = draftPath(static_cast<std::size_t>(made - drafts_.begin()));
    return tryToSave([&] {
        try {
            writeAll(*draft, text, path);
            putInPlace(path, folder_ / kFileName);
        } catch (const std::system_error&) {
            unlink(path.c_str());
            throw;
        }
    });
}

void FileStore::writeCopy(const std::string& text)
{
    if (durability_ == Durability::Kill) {
        tryToReplace(folder_ / kCopyName, text, Durability::Kill);
        return;
    }
    const std::lock_guard lock{mutex_};
    waitingCopy_ = text;
    copyWaits_.notify_one();
}

// What still waits is written before the thread ends.
void FileStore::keepCopy(const std::stop_token& stop)
{
    // Whoever lets go of a replaced file last waits while its blocks are freed. Holding it makes that this thread.
    std::unique_ptr<FileDescriptor> synced;
    {
        const ForkGuard working;
        makeDrafts();
    }
    std::unique_lock lock{mutex_};
    while (copyWaits_.wait(lock, stop, [this] { return !waitingCopy_.empty(); })) {
        lock.unlock();
        const ForkGuard working;
        lock.lock();
        const auto text = std::exchange(waitingCopy_, {});
        lock.unlock();
        makeDrafts();
        synced = syncFile(folder_ / kFileName);
        tryToReplace(folder_ / kCopyName, text, Durability::PowerCut);
        lock.lock();
    }
}

// Where a flush has put a draft in the file's place, its path holds the old file until then. One at a time, so that a
// flush waits for one at most.
void FileStore::makeDrafts()
{
    for (std::size_t slot = 0; slot < kDrafts; ++slot) {
        const std::lock_guard lock{draftMutex_};
        if (drafts_[slot])
            continue;
        const auto path = draftPath(slot);
        unlink(path.c_str());
        try {
            drafts_[slot] = std::make_unique<FileDescriptor>(path, O_WRONLY | O_CREAT | O_TRUNC);
        } catch (const std::system_error&) {
            // The flush makes its own.
            return;
        }
    }
}

void FileStore::dropDrafts()
{
    const std::lock_guard lock{draftMutex_};
    for (std::size_t slot = 0; slot < kDrafts; ++slot) {
        if (drafts_[slot]) {
            drafts_[slot].reset();
            unlink(draftPath(slot).c_str());
        }
    }
}

// The first is where a flush that finds none writes its own.
fs::path FileStore::draftPath(std::size_t slot) const
{
    return fs::path{folder_ / kFileName} += slot == 0 ? std::string{".tmp"} : ".tmp" + std::to_string(slot + 1);
}

void FileStore::close()
{
    writer_ = {};
    copier_ = {};
    dropDrafts();
    lock_.reset();
}

StoreValue FileStore::peek(const fs::path& folder, std::string_view key)
{
    const auto object = readObject(folder / kFileName);
    return object ? valueAt(*object, key) : StoreValue{};
}

}  // namespace host
