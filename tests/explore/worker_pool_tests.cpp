/*
 * Checks that a pool runs one callable on the requested number of threads at the same time, that
 * it can be used again and by two callers at once, and that run blocks until the last copy is
 * done. Two of the tests go through allRanAtOnce, where the jobs wait for one another on a shared
 * counter, so running them in sequence gives false.
 */
#include "explore/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace ei {
namespace {

// Each of `jobs` runs waits until all of them have started: they pass only
// when they run at once, not one after the other.
bool allRanAtOnce(WorkerPool& pool, unsigned jobs) {
    std::atomic<unsigned> started{0};
    std::atomic<bool> together{true};
    pool.run(jobs, [&] {
        ++started;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started < jobs) {
            // The limit turns a pool that starts too few threads into a failed expectation after
            // ten seconds instead of a hang.
            if (std::chrono::steady_clock::now() > until) {
                together = false;
                return;
            }
            std::this_thread::yield();
        }
    });
    // The count is compared once more because surplus runs would carry it past jobs without
    // clearing together.
    return together && started == jobs;
}

TEST(WorkerPool, RunsTheWorkOnEveryThreadAtOnceAndAgain) {
    WorkerPool pool;
    // The sizes grow, shrink, grow again and repeat, all on the same pool.
    for (const unsigned jobs : {1u, 4u, 2u, 8u, 8u}) EXPECT_TRUE(allRanAtOnce(pool, jobs)) << jobs << " jobs";
}

TEST(WorkerPool, RunsOfTwoThreadsAtOnceEachGetTheirThreads) {
    WorkerPool pool;
    std::atomic<bool> first{false}, second{false};
    std::thread other([&] { first = allRanAtOnce(pool, 4); });
    second = allRanAtOnce(pool, 4);
    other.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

TEST(WorkerPool, ReturnsOnlyWhenEveryRunHasReturned) {
    WorkerPool pool;
    std::atomic<int> finished{0};
    pool.run(6, [&] {
        // The pause makes an early return visible: finished would still be below 6 when it is
        // compared.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    });
    EXPECT_EQ(finished.load(), 6);
}

}  // namespace
}  // namespace ei
