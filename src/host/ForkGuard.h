#pragma once

namespace host {

// A process copied by `fork` while another thread is inside the allocator, or holds any other lock, finds that lock
// held for ever. So a thread that works beside the game's own holds a guard while it works, and a fork anywhere in the
// process waits until no thread holds one, and holds back new ones until it is done. A thread holds one at a time, for
// a second would wait behind a waiting fork, and a thread that forks holds none.
class ForkGuard {
public:
    ForkGuard();
    ForkGuard(const ForkGuard&) = delete;
    ForkGuard& operator=(const ForkGuard&) = delete;
    ~ForkGuard();
};

}  // namespace host
