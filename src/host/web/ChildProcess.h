#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace host {

// Zeroed memory that a child process writes and its parent reads. Only the part that is touched costs anything.
class SharedMemory {
public:
    // Throws `std::system_error`.
    explicit SharedMemory(std::size_t size);
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory();

    std::span<std::uint8_t> bytes() const { return bytes_; }

private:
    std::span<std::uint8_t> bytes_;
};

// Runs a function in a copy of this process, where it may hang, crash or eat memory without harm to the game. The copy
// has one thread and no open files, and a lock that another thread held at that moment stays held in it: then it, too,
// ends at its time limit.
class ChildProcess {
public:
    struct Limits {
        std::chrono::seconds time;
        std::size_t memory;  // beyond what the game has already
    };

    // Throws `std::system_error`.
    ChildProcess(const std::function<void()>& work, const Limits& limits);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the child if it still runs.
    ~ChildProcess();

    // Once it has ended: whether the function returned.
    std::optional<bool> poll();
    void wait();

private:
    void reap(int options);

    pid_t id_;
    std::optional<bool> succeeded_;
};

}  // namespace host
