#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace host {

// Zeroed memory that a child process writes and its parent reads. Only the part that is touched costs anything.
class SharedMemory {
public:
    // Throws `std::system_error`.
    explicit SharedMemory(std::size_t size);
    // What a parent handed on as an open file. Throws `std::system_error`.
    static SharedMemory inherited(int file);
    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&&) = delete;
    ~SharedMemory();

    std::span<std::uint8_t> bytes() const { return bytes_; }
    // To hand on to a program.
    int file() const { return file_; }

private:
    SharedMemory(int file, std::size_t size);

    int file_;
    std::span<std::uint8_t> bytes_;
};

// Runs work where it may hang, crash or eat memory without harm to the game, and ends it at its limits.
class ChildProcess {
public:
    struct Limits {
        std::chrono::seconds time;
        std::size_t memory;  // beyond what the process has at its start
    };

    // Starts one of the game's programs, which finds `files` open as 3, 4 and on, and nothing else but the standard
    // three, once it has called `begin`. Throws `std::system_error`.
    ChildProcess(const std::filesystem::path& program, std::span<const int> files, const Limits& limits);
    // Runs a function in a copy of this process. The copy has one thread, and a lock that another thread held at that
    // moment stays held in it, so this is for work that a test wants done in a process of its own.
    ChildProcess(const std::function<void()>& work, const Limits& limits);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the child if it still runs.
    ~ChildProcess();

    // What a program that a `ChildProcess` started calls first, with its arguments: it closes what it was not handed
    // and takes on its limits. Returns the files that it was handed, in order. Throws `std::invalid_argument`.
    static std::vector<int> begin(int argc, const char* const* argv);

    // Once it has ended: whether the function returned, or the program exited with success.
    std::optional<bool> poll();
    void wait();

private:
    void reap(int options);

    pid_t id_;
    std::optional<bool> succeeded_;
};

// Where the game's program `name` lies: beside the one that runs.
std::filesystem::path besideThisProgram(const std::string& name);

}  // namespace host
