#include "parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace clave {

struct ThreadTeam::Job {
    // Batches of a few items keep the threads from contending for the next
    // index; few items go one by one, so that each can go to a thread of its own.
    Job(std::size_t items, unsigned threads, const Work& w)
        : count(items), batch(std::clamp<std::size_t>(items / (4 * std::size_t{threads}), 1, 4)), work(w),
          firstFailed(items) {}

    void run(unsigned worker) {
        for (;;) {
            std::size_t begin = next.fetch_add(batch, std::memory_order_relaxed);
            // A batch past a failure cannot hold the first one.
            if (begin >= firstFailed.load(std::memory_order_relaxed)) return;
            for (std::size_t i = begin; i < std::min(begin + batch, count); ++i) {
                try {
                    work(i, worker);
                } catch (...) {
                    std::lock_guard guard(failureLock);
                    if (i < firstFailed.load(std::memory_order_relaxed)) {
                        firstFailed.store(i, std::memory_order_relaxed);
                        failure = std::current_exception();
                    }
                    return;
                }
            }
        }
    }

    std::size_t count;
    std::size_t batch;
    const Work& work;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailed;  // count while none has failed
    std::mutex failureLock;
    std::exception_ptr failure;
};

ThreadTeam::ThreadTeam(unsigned threads) {
    if (threads <= 1) return;
    try {
        helpers_.reserve(threads - 1);
        while (helpers_.size() + 1 < threads) helpers_.emplace_back([this, w = size()] { help(w); });
    } catch (...) {
        // Fewer threads than hoped for: the ones started and this one do it all.
    }
}

ThreadTeam::~ThreadTeam() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void ThreadTeam::help(unsigned worker) {
    unsigned long seen = 0;
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [&] { return stopping_ || jobNumber_ != seen; });
        if (stopping_) return;
        seen = jobNumber_;
        Job* job = job_;
        guard.unlock();
        job->run(worker);
        guard.lock();
        if (--busy_ == 0) done_.notify_one();
    }
}

void ThreadTeam::forEach(std::size_t count, const Work& work) {
    Job job(count, size(), work);
    if (!helpers_.empty() && count > 1) {
        {
            std::lock_guard guard(lock_);
            job_ = &job;
            ++jobNumber_;
            busy_ = static_cast<unsigned>(helpers_.size());
        }
        wake_.notify_all();
    }
    job.run(0);
    if (!helpers_.empty() && count > 1) {
        std::unique_lock guard(lock_);
        done_.wait(guard, [&] { return busy_ == 0; });
        job_ = nullptr;
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

void parallelFor(std::size_t count, unsigned threads, const ThreadTeam::Work& work) {
    ThreadTeam team(threads);
    team.forEach(count, work);
}

}  // namespace clave
