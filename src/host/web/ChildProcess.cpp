/*
 * Runs work in a limited child process, and shares memory with it through a file that has no name
 * on disk. A child is either another program, which gets its files as descriptors from 3 on and
 * calls begin() to take them and its limits from the arguments, or a fork that runs a function.
 * The parent keeps the process id and collects the exit status through reap(), which sets
 * `succeeded_`; until then the outcome is unknown, and destroying the object kills the child.
 */
#include "host/web/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

extern char** environ;

namespace host {

namespace {

constexpr int kFirstHanded = STDERR_FILENO + 1;

[[noreturn]] void fail(const char* what)
{
    throw std::system_error{errno, std::generic_category(), what};
}

void limit(int resource, rlim_t value)
{
    // Soft and hard limit are the same, so a process without privileges cannot raise it again.
    const rlimit both{value, value};
    setrlimit(resource, &both);
}

std::size_t addressSpaceInUse()
{
    // The first number in statm is the whole address space in pages: 1000 pages of 4096 bytes make
    // 4096000 bytes.
    std::size_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void takeOn(const ChildProcess::Limits& limits, int handed)
{
    // With two files handed over, 3 and 4 stay open and everything from 5 up is closed.
    closefrom(kFirstHanded + handed);
    limit(RLIMIT_CORE, 0);
    // The limit counts all that is mapped already, which after a fork includes the parent's
    // mappings, so the allowance goes on top of it.
    limit(RLIMIT_AS, addressSpaceInUse() + limits.memory);
    // Unless it is handled, SIGALRM ends the process. This is time on the clock, so a child that
    // merely waits runs out too, and zero sets no alarm.
    alarm(static_cast<unsigned>(limits.time.count()));
}

// It leaves by `_exit`, because the game's destructors and exit handlers are not the child's to run.
[[noreturn]] void runAsChild(const std::function<void()>& work, const ChildProcess::Limits& limits)
{
    try {
        takeOn(limits, 0);
        work();
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

template <class Number>
Number numberIn(const char* text)
{
    Number number{};
    const std::string_view view{text};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
    // The whole text has to be the number: "12x" stops before its end and is refused, as is an
    // empty text.
    if (error != std::errc{} || end != view.data() + view.size())
        throw std::invalid_argument{"not a number: " + std::string{view}};
    return number;
}

// Spawning never runs this process's fork handlers, and the child starts afresh, so nothing that another thread holds
// can stop it.
pid_t spawn(const std::filesystem::path& program, std::span<const int> files, const ChildProcess::Limits& limits)
{
    // Each handed file first moves above where any of them goes, so that none is overwritten before it has moved.
    std::vector<int> moved;
    const auto closeMoved = [&] {
        for (const int file : moved)
            close(file);
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    pid_t id = -1;
    int error = 0;
    for (const int file : files) {
        // With two files the copies land at 5 or above, then go to 3 and 4 in the child. The
        // copies close on exec, while what dup2 makes of them stays open.
        const int above = fcntl(file, F_DUPFD_CLOEXEC, kFirstHanded + static_cast<int>(files.size()));
        if (above < 0) {
            error = errno;
            break;
        }
        moved.push_back(above);
        // The copy is already counted in `moved`, hence the minus one: the first goes to 3.
        posix_spawn_file_actions_adddup2(&actions, above, kFirstHanded + static_cast<int>(moved.size()) - 1);
    }
    if (error == 0) {
        // begin() reads these by position: the count of files, the seconds, the bytes. The strings
        // have to outlive `argv`, which points into them.
        std::string arguments[] = {program.string(), std::to_string(files.size()), std::to_string(limits.time.count()),
                                   std::to_string(limits.memory)};
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // posix_spawn returns its error instead of setting errno.
        error = posix_spawn(&id, argv.front(), &actions, nullptr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    closeMoved();
    // Thrown after the cleanup, so that a failure leaves no copies open in this process.
    if (error != 0)
        throw std::system_error{error, std::generic_category(), "cannot start " + program.string()};
    return id;
}

}  // namespace

SharedMemory::SharedMemory(std::size_t size) : SharedMemory(memfd_create("velmora", MFD_CLOEXEC), size) {}

SharedMemory::SharedMemory(int file, std::size_t size) : file_(file)
{
    if (file_ < 0)
        fail("cannot make shared memory");
    if (ftruncate(file_, static_cast<off_t>(size)) != 0) {
        close(file_);
        fail("cannot size shared memory");
    }
    // mmap refuses a length of zero, so empty memory has no mapping, and the destructor unmaps
    // nothing for it.
    void* memory = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (memory == MAP_FAILED) {
        close(file_);
        fail("cannot map shared memory");
    }
    bytes_ = {static_cast<std::uint8_t*>(memory), size};
}

SharedMemory SharedMemory::inherited(int file)
{
    struct stat status {};
    if (fstat(file, &status) != 0)
        fail("cannot read the size of shared memory");
    return {file, static_cast<std::size_t>(status.st_size)};
}

// The source is left with -1 and no bytes, so its destructor neither unmaps nor closes what has
// moved.
SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : file_(std::exchange(other.file_, -1)), bytes_(std::exchange(other.bytes_, {}))
{
}

SharedMemory::~SharedMemory()
{
    if (!bytes_.empty())
        munmap(bytes_.data(), bytes_.size());
    if (file_ >= 0)
        close(file_);
}

ChildProcess::ChildProcess(const std::filesystem::path& program, std::span<const int> files, const Limits& limits)
    : id_(spawn(program, files, limits))
{
}

ChildProcess::ChildProcess(const std::function<void()>& work, const Limits& limits) : id_(fork())
{
    if (id_ < 0)
        fail("cannot start a process");
    // The child does not return from here, so the rest of the program runs on in the parent alone.
    if (id_ == 0)
        runAsChild(work, limits);
}

ChildProcess::~ChildProcess()
{
    // This asks whether the outcome is known, not whether it is good. A child not yet reaped still
    // holds its id, so the signal cannot hit another process, and the wait that follows leaves no
    // zombie.
    if (!succeeded_)
        kill(id_, SIGKILL);
    wait();
}

std::vector<int> ChildProcess::begin(int argc, const char* const* argv)
{
    if (argc != 4)
        throw std::invalid_argument{"a child takes its files, seconds and bytes"};
    const auto handed = numberIn<int>(argv[1]);
    takeOn({std::chrono::seconds{numberIn<unsigned>(argv[2])}, numberIn<std::size_t>(argv[3])}, handed);
    std::vector<int> files(static_cast<std::size_t>(std::max(handed, 0)));
    // Two handed files become 3 and 4, in the order in which the parent listed them.
    std::iota(files.begin(), files.end(), kFirstHanded);
    return files;
}

std::optional<bool> ChildProcess::poll()
{
    // While the child runs, waitpid returns 0 here, reap() changes nothing, and the result stays
    // empty.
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
    // A child ended by a signal, such as its alarm, has not exited and counts as failed. An
    // interrupted wait leaves the outcome open for another try, but any other error settles it as
    // failure, or wait() would loop forever.
    if (ended == id_)
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    else if (ended < 0 && errno != EINTR)
        succeeded_ = false;
}

std::filesystem::path besideThisProgram(const std::string& name)
{
    // The link names the running executable, so the result depends neither on the working
    // directory nor on how the program was called.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace host
