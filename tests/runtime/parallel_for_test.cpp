#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/parallel_for.h"
#include "support/case_name.h"

namespace clave::testing {
namespace {

struct ItemRun {
    const char* what;
    std::size_t count;
    unsigned threads;
    std::set<std::size_t> failing;  // indexes whose call throws
    std::size_t slow = SIZE_MAX;    // an index whose call takes a while first, so that later ones fail sooner
};

void PrintTo(const ItemRun& run, std::ostream* out) { *out << run.what; }

class ParallelFor : public ::testing::TestWithParam<ItemRun> {};

// Whatever order the threads take the items in, the failure reported is the
// one a plain loop meets first, and every item before it has run exactly once.
TEST_P(ParallelFor, RunsEveryItemBeforeTheFirstFailureAndReportsThatOne) {
    const ItemRun& run = GetParam();
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<std::atomic<int>> runs(run.count);
        std::vector<std::atomic<int>> workers(run.threads);
        auto work = [&](std::size_t i, unsigned worker) {
            ASSERT_LT(worker, run.threads);
            // Each worker stands for one thread: two calls under one number never overlap.
            EXPECT_EQ(workers[worker].fetch_add(1), 0);
            if (i == run.slow) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++runs[i];
            workers[worker].fetch_sub(1);
            if (run.failing.contains(i)) throw std::runtime_error(std::to_string(i));
        };
        std::size_t upTo = run.count;
        if (run.failing.empty()) {
            parallelFor(run.count, run.threads, work);
        } else {
            upTo = *run.failing.begin();
            try {
                parallelFor(run.count, run.threads, work);
                ADD_FAILURE() << "nothing thrown";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(e.what(), std::to_string(upTo));
            }
        }
        for (std::size_t i = 0; i < upTo; ++i) {
            ASSERT_EQ(runs[i], 1) << "item " << i;
        }
        if (upTo < run.count) {
            EXPECT_EQ(runs[upTo], 1);
        }
        for (std::size_t i = upTo; i < run.count; ++i) {
            ASSERT_LE(runs[i], 1) << "item " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParallelFor,
    ::testing::Values(ItemRun{"nothing to do", 0, 4, {}}, ItemRun{"one item on many threads", 1, 8, {}},
                      ItemRun{"on this thread alone", 50, 1, {7, 3}}, ItemRun{"more threads than items", 3, 8, {}},
                      ItemRun{"all succeed", 1000, 8, {}}, ItemRun{"the first item fails", 1000, 8, {0}},
                      ItemRun{"the last item fails", 1000, 8, {999}},
                      ItemRun{"a late failure and an early one", 1000, 8, {990, 420}},
                      ItemRun{"a late failure met before a slow early one", 1000, 8, {990, 420}, 420},
                      ItemRun{"failures in one batch", 1000, 4, {401, 402, 400}},
                      ItemRun{"every item fails", 200, 6, {0, 1, 2, 3, 50, 199}}),
    CaseName{});

}  // namespace
}  // namespace clave::testing
