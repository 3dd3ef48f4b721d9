// Threads kept for the searches of a run. A search of every core takes a
// few milliseconds; starting its threads anew each time would cost a good
// part of that, so they are started once and wait between searches.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ei {

class WorkerPool {
public:
    // The pool of the program, made at its first use.
    static WorkerPool& shared();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `work` on `jobs` threads at once, the caller's among them, and
    // returns when every one has returned. While another run holds the
    // pool, the threads of this one are started for it alone.
    void run(unsigned jobs, const std::function<void()>& work);

private:
    void serve();
    void spawn(unsigned helpers, const std::function<void()>& work);

    std::mutex busy_;  // one run at a time owns the kept threads
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void()>* work_ = nullptr;
    unsigned waiting_ = 0;  // helpers still to take up the run's work
    unsigned running_ = 0;  // helpers in it
    bool stopping_ = false;
};

}  // namespace ei
