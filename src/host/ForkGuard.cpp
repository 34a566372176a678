#include "host/ForkGuard.h"

#include <pthread.h>

namespace host {

namespace {

// It prefers the fork, or threads that come and go under guards could hold it back for ever.
class Forks {
public:
    Forks()
    {
        begin();
        pthread_atfork([] { forks().exclude(); }, [] { forks().release(); }, [] { forks().begin(); });
    }

    static Forks& forks()
    {
        static Forks forks;
        return forks;
    }

    void share() { pthread_rwlock_rdlock(&lock_); }
    void exclude() { pthread_rwlock_wrlock(&lock_); }
    void release() { pthread_rwlock_unlock(&lock_); }

private:
    // In the copy that a fork makes, the lock is held by a thread that the copy lacks, and no unlock there frees it, so
    // the copy begins it again.
    void begin()
    {
        pthread_rwlockattr_t kind;
        pthread_rwlockattr_init(&kind);
        pthread_rwlockattr_setkind_np(&kind, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        pthread_rwlock_init(&lock_, &kind);
        pthread_rwlockattr_destroy(&kind);
    }

    pthread_rwlock_t lock_;
};

}  // namespace

ForkGuard::ForkGuard()
{
    Forks::forks().share();
}

ForkGuard::~ForkGuard()
{
    Forks::forks().release();
}

}  // namespace host
