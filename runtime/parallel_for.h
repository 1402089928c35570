#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace clave {

// A few threads that take on one job after another, the calling thread working
// along: started once for several jobs, since starting threads costs more than
// waking them.
class ThreadTeam {
public:
    using Work = std::function<void(std::size_t item, unsigned worker)>;

    // Up to `threads` threads, the calling one among them; fewer if the system
    // will not start more.
    explicit ThreadTeam(unsigned threads);
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam&) = delete;
    ThreadTeam& operator=(const ThreadTeam&) = delete;

    // How many threads work, the calling one included; `worker` is below it.
    unsigned size() const { return static_cast<unsigned>(helpers_.size()) + 1; }

    // Runs work(i, worker) for every i in 0..count, the threads taking the
    // indexes in order a few at a time; `worker` tells the threads apart, for
    // state of their own. If any call throws, what the lowest such i threw is
    // rethrown once all have stopped, after every i below it has run: the
    // first failure a plain loop would meet. Indexes above it may or may not run.
    void forEach(std::size_t count, const Work& work);

private:
    struct Job;
    void help(unsigned worker);

    std::vector<std::thread> helpers_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Job* job_ = nullptr;
    unsigned long jobNumber_ = 0;
    unsigned busy_ = 0;
    bool stopping_ = false;
};

// One job on a team of its own.
void parallelFor(std::size_t count, unsigned threads, const ThreadTeam::Work& work);

}  // namespace clave
