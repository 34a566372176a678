#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read at once and replaced at once.
namespace host {

// An open file, closed with this object.
class FileDescriptor {
public:
    // Throws `std::system_error`.
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// What a write survives once it has returned.
enum class Durability { Kill, PowerCut };

// None if the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// At every moment the path holds either its old content or the new one, whole. Throws `std::system_error`.
void replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability);
// Writes all of the content where the file stands. Throws `std::system_error`, which names the path.
void writeAll(const FileDescriptor& file, std::string_view content, const std::filesystem::path& path);
// Puts a whole draft in the place of a file at once, for a kill. The draft's path is then left with the old content,
// if there was any. Throws `std::system_error`.
void putInPlace(const std::filesystem::path& draft, const std::filesystem::path& path);
// Waits until a file or a folder is on the disk, where the system can tell.
// Gives the file, still open; none if it cannot be opened.
std::unique_ptr<FileDescriptor> syncFile(const std::filesystem::path& path);

}  // namespace host
