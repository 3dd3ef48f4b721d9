/*
 * Runs one piece of work on several threads at once and keeps the helper threads asleep between
 * runs. run publishes the work and the number of helpers under mutex_, serve's threads take it up,
 * and the caller does its own share before it waits for them. busy_ is held for the whole run and
 * guards threads_; a run that finds it taken goes through spawn.
 */
#include "explore/worker_pool.h"

namespace ei {

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a thread between its test and its sleep cannot miss the
        // wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::spawn(unsigned helpers, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < helpers; ++j) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

void WorkerPool::run(unsigned jobs, const std::function<void()>& work) {
    if (jobs <= 1) {
        work();
        return;
    }
    const unsigned helpers = jobs - 1;
    std::unique_lock owner(busy_, std::try_to_lock);
    if (!owner.owns_lock()) {
        spawn(helpers, work);
        return;
    }
    while (threads_.size() < helpers) threads_.emplace_back(&WorkerPool::serve, this);
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        waiting_ = helpers;
    }
    wake_.notify_all();
    work();
    std::unique_lock lock(mutex_);
    // Every helper asked takes the work up, if only to find it done, before
    // the work it points to goes.
    done_.wait(lock, [this] { return waiting_ == 0 && running_ == 0; });
    work_ = nullptr;
}

void WorkerPool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_ > 0; });
        if (stopping_) return;
        // A quick helper may come round and take a second unit; the work still runs as many times
        // as helpers were asked.
        --waiting_;
        ++running_;
        const std::function<void()>* work = work_;
        lock.unlock();
        (*work)();
        lock.lock();
        --running_;
        if (waiting_ == 0 && running_ == 0) done_.notify_all();
    }
}

}  // namespace ei
