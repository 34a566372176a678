#include "host/web/ChildProcess.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

namespace host {

namespace {

void limit(int resource, rlim_t value)
{
    const rlimit both{value, value};
    setrlimit(resource, &both);
}

std::size_t addressSpaceInUse()
{
    std::size_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// It leaves by `_exit`, because the game's destructors and exit handlers are not the child's to run.
[[noreturn]] void runAsChild(const std::function<void()>& work, const ChildProcess::Limits& limits)
{
    try {
        closefrom(STDERR_FILENO + 1);
        limit(RLIMIT_CORE, 0);
        limit(RLIMIT_AS, addressSpaceInUse() + limits.memory);
        alarm(static_cast<unsigned>(limits.time.count()));
        work();
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

}  // namespace

SharedMemory::SharedMemory(std::size_t size)
{
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error{errno, std::generic_category(), "cannot map memory"};
    bytes_ = {static_cast<std::uint8_t*>(memory), size};
}

SharedMemory::~SharedMemory()
{
    munmap(bytes_.data(), bytes_.size());
}

ChildProcess::ChildProcess(const std::function<void()>& work, const Limits& limits) : id_(fork())
{
    if (id_ < 0)
        throw std::system_error{errno, std::generic_category(), "cannot start a process"};
    if (id_ == 0)
        runAsChild(work, limits);
}

ChildProcess::~ChildProcess()
{
    if (!succeeded_)
        kill(id_, SIGKILL);
    wait();
}

std::optional<bool> ChildProcess::poll()
{
    if (!succeeded_)
        reap(WNOHANG);
    return succeeded_;
}

void ChildProcess::wait()
{
    while (!succeeded_)
        reap(0);
}

void ChildProcess::reap(int options)
{
    int status = 0;
    const pid_t ended = waitpid(id_, &status, options);
    if (ended == id_)
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    else if (ended < 0 && errno != EINTR)
        succeeded_ = false;
}

}  // namespace host
