#include "host/ForkGuard.h"
#include "host/web/ChildProcess.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;

std::future<void> forkInTheBackground()
{
    return std::async(std::launch::async, [] {
        ChildProcess child{[] {}, {10s, 64U << 20}};
        child.wait();
    });
}

TEST(ForkGuard, AForkWaitsForEveryThreadThatHoldsOne)
{
    std::promise<void> held, letGo, end;
    std::jthread worker{[&] {
        {
            const ForkGuard working;
            held.set_value();
            letGo.get_future().wait();
        }
        // A thread that ends frees what it kept, and a copy made meanwhile could inherit the allocator's lock.
        end.get_future().wait();
    }};
    held.get_future().wait();

    auto forked = forkInTheBackground();
    EXPECT_EQ(forked.wait_for(200ms), std::future_status::timeout) << "the fork went ahead of a guard";
    letGo.set_value();
    EXPECT_EQ(forked.wait_for(10s), std::future_status::ready) << "a guard outlived its scope";
    end.set_value();
    worker.join();
    EXPECT_EQ(forkInTheBackground().wait_for(10s), std::future_status::ready);
}

// The copy begins with one thread, and may start others that take guards.
TEST(ForkGuard, ACopyMadeByAForkCanTakeOne)
{
    ChildProcess child{[] { std::jthread{[] { const ForkGuard working; }}.join(); }, {2s, 64U << 20}};
    child.wait();
    EXPECT_EQ(child.poll(), true);
}

}  // namespace
}  // namespace host
