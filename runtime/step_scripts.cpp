#include "step_scripts.h"

#include <algorithm>

namespace clave {

StepScripts::~StepScripts() = default;

StepScripts::Running::~Running() {
    if (--scripts.running_ == 0 && scripts.retired_) scripts.retired_->clear();
}

void StepScripts::bind(int step, Script script) {
    if (running_ > 0) {
        // A running script lives in these entries: they are kept as they are, and the binding goes to a copy.
        if (!retired_) retired_ = std::make_unique<std::vector<std::vector<Entry>>>();
        std::vector<Entry> copy = entries_;
        retired_->push_back(std::move(entries_));
        entries_ = std::move(copy);
    }
    auto at = std::lower_bound(entries_.begin(), entries_.end(), step,
                               [](const Entry& e, int s) { return e.step < s; });
    if (at != entries_.end() && at->step == step) at->script = std::move(script);
    else entries_.insert(at, Entry{step, std::move(script)});
    cursor_ = 0;
}

const StepScripts::Entry* StepScripts::find(int step) {
    std::size_t n = entries_.size();
    std::size_t i = std::min(cursor_, n);
    // Coming to the next step: the entry the last look-up ended at, or the one after it.
    if (i < n && entries_[i].step < step) ++i;
    bool here = (i == n || entries_[i].step >= step) && (i == 0 || entries_[i - 1].step < step);
    if (!here)
        i = static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), step,
                                                      [](const Entry& e, int s) { return e.step < s; }) -
                                     entries_.begin());
    cursor_ = i;
    return i < n && entries_[i].step == step ? &entries_[i] : nullptr;
}

}  // namespace clave
