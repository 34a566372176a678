#include "host/ForkGuard.h"

#include <pthread.h>

namespace host {

namespace {

// It prefers the fork, or threads that come and go under guards could hold it back for ever.
class Forks {
public:
    Forks()
    {
        pthread_rwlockattr_t kind;
        pthread_rwlockattr_init(&kind);
        pthread_rwlockattr_setkind_np(&kind, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        pthread_rwlock_init(&lock_, &kind);
        pthread_rwlockattr_destroy(&kind);
        pthread_atfork([] { forks().fork(); }, [] { forks().done(); }, [] { forks().done(); });
    }

    static Forks& forks()
    {
        static Forks forks;
        return forks;
    }

    void work() { pthread_rwlock_rdlock(&lock_); }
    void rest() { pthread_rwlock_unlock(&lock_); }
    void fork() { pthread_rwlock_wrlock(&lock_); }
    void done() { pthread_rwlock_unlock(&lock_); }

private:
    pthread_rwlock_t lock_;
};

}  // namespace

ForkGuard::ForkGuard()
{
    Forks::forks().work();
}

ForkGuard::~ForkGuard()
{
    Forks::forks().rest();
}

}  // namespace host
