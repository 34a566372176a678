/*
 * Replaces files whole, by writing a draft beside the old one and then swapping it in, so a reader
 * finds either the old content or the new. Durability decides whether the disk is waited for.
 * Failed writes throw with the path; readFile and syncFile return nothing instead.
 */
#include "host/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace host {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failOn(const fs::path& path)
{
    // Saved first, since building the path's string may change errno.
    const int reason = errno;
    throw std::system_error{reason, std::generic_category(), path.string()};
}

void writeFile(const fs::path& path, std::string_view content, Durability durability)
{
    const FileDescriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    writeAll(file, content, path);
    // The content must reach the disk before the rename does, or a power cut could leave the name
    // on an incomplete file.
    if (durability == Durability::PowerCut && fsync(file.get()) != 0)
        failOn(path);
}

}  // namespace

void writeAll(const FileDescriptor& file, std::string_view content, const fs::path& path)
{
    // A write may take only part: of 10 bytes with 4 written, the last 6 go round again. An
    // interrupted one is simply repeated.
    while (!content.empty()) {
        const auto written = write(file.get(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            failOn(path);
    }
}

// Renaming over a file makes Linux start writing to the disk there and then, which takes many times as long.
void putInPlace(const fs::path& draft, const fs::path& path)
{
#ifdef RENAME_EXCHANGE
    // After an exchange the draft's path holds the old file, which is the caller's to remove.
    // Without a file to swap with, or where swapping fails, a plain rename leaves nothing there.
    if (fs::is_regular_file(path) && renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0)
        return;
#endif
    fs::rename(draft, path);
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH))
{
    if (descriptor_ < 0)
        failOn(path);
}

FileDescriptor::~FileDescriptor()
{
    close(descriptor_);
}

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // Fails if the file has shrunk since it was measured; an empty file gives an empty string.
    if (!std::ifstream{path, std::ios::binary}.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

void replaceFile(const fs::path& path, std::string_view content, Durability durability)
{
    const auto draft = fs::path{path} += ".tmp";
    try {
        writeFile(draft, content, durability);
        if (durability == Durability::PowerCut) {
            fs::rename(draft, path);
        } else {
            putInPlace(draft, path);
            // Removes the old file after an exchange; after a rename there is nothing to find, and
            // the failure is ignored.
            unlink(draft.c_str());
        }
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // Some file systems cannot sync a folder. The file is in place either way, so that is no failure.
    if (durability == Durability::PowerCut)
        syncFile(fs::absolute(path).parent_path());
}

// The open descriptor is returned so that the caller chooses when to let go of the file. Null
// means that it could not be opened; the outcome of fsync is not reported.
std::unique_ptr<FileDescriptor> syncFile(const fs::path& path)
try {
    auto file = std::make_unique<FileDescriptor>(path, O_RDONLY);
    fsync(file->get());
    return file;
} catch (const std::system_error&) {
    return nullptr;
}

}  // namespace host
