#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "block_pool.h"

namespace clave {

// A clip's step scripts, in the order of their steps. Most clips bind a few
// scripts over many steps and come to the step after the one shown, so the
// look-up starts where the one before ended: a step without a script costs a
// look at the next entry, and the scripts take room by their number, not by
// the number of steps.
class StepScripts {
public:
    using Script = std::function<void()>;

    StepScripts() = default;
    StepScripts(const StepScripts&) = delete;
    StepScripts& operator=(const StepScripts&) = delete;
    ~StepScripts();

    // Binds the script of `step`, in place of one bound to it before.
    void bind(int step, Script script);

    bool any() const { return table_ != nullptr && !table_->entries.empty(); }

    // Calls `run(script)` with the script of `step`, if it has one.
    template <class Run>
    void runAt(int step, Run&& run) {
        const Entry* entry = find(step);
        if (entry == nullptr || !entry->script) return;
        Running running(*this);
        run(entry->script);
    }

private:
    struct Entry {
        int step;
        Script script;
    };
    // While scripts run, a binding leaves the entries they run from untouched.
    struct Running {
        explicit Running(StepScripts& s) : scripts(s) { ++scripts.table_->running; }
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        StepScripts& scripts;
    };

    // A clip of one script (as many are) keeps it in a pooled block.
    using Entries = std::vector<Entry, PooledAllocator<Entry>>;
    // Most steps have no script, and most clips none at all: those are told here, inline.
    const Entry* find(int step) {
        if (step > before_ && step < next_) return nullptr;
        return look(step);
    }
    const Entry* look(int step);
    void lookedUp(std::size_t after);

    // `before_` and `next_` are the steps of the entries either side of where
    // the last look-up ended, so that a step between them is known to have
    // none without a look; with no scripts, every step lies between them.
    static constexpr int kUnknown = -1;
    int before_ = 0;
    int next_ = std::numeric_limits<int>::max();
    // Made with the first script, so that a clip without any (as most are) keeps two numbers.
    struct Table {
        Entries entries;
        // Where the last look-up ended: the entries after its step start here.
        std::size_t cursor = 0;
        int running = 0;
        // Entries replaced while one of their scripts ran, freed once none runs.
        std::vector<Entries> retired;
    };
    std::unique_ptr<Table> table_;
};

}  // namespace clave
