#include "step_scripts.h"

#include <algorithm>
#include <limits>

namespace clave {

StepScripts::~StepScripts() = default;

StepScripts::Running::~Running() {
    if (--scripts.running_ == 0 && scripts.retired_) scripts.retired_->clear();
}

void StepScripts::bind(int step, Script script) {
    if (running_ > 0) {
        // A running script lives in these entries: they are kept as they are, and the binding goes to a copy.
        if (!retired_) retired_ = std::make_unique<std::vector<Entries>>();
        Entries copy = entries_;
        retired_->push_back(std::move(entries_));
        entries_ = std::move(copy);
    }
    auto at = std::lower_bound(entries_.begin(), entries_.end(), step,
                               [](const Entry& e, int s) { return e.step < s; });
    if (at != entries_.end() && at->step == step) at->script = std::move(script);
    else entries_.insert(at, Entry{step, std::move(script)});
    cursor_ = 0;
    before_ = next_ = kUnknown;
}

// Mostly the next script's step, after a step between the scripts around the last look-up.
const StepScripts::Entry* StepScripts::look(int step) {
    std::size_t at = cursor_;
    if (step != next_ || next_ == kUnknown)
        at = static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), step,
                                                       [](const Entry& e, int s) { return e.step < s; }) -
                                      entries_.begin());
    bool found = at < entries_.size() && entries_[at].step == step;
    lookedUp(found ? at + 1 : at);
    return found ? &entries_[at] : nullptr;
}

void StepScripts::lookedUp(std::size_t after) {
    cursor_ = after;
    before_ = after > 0 ? entries_[after - 1].step : 0;
    next_ = after < entries_.size() ? entries_[after].step : std::numeric_limits<int>::max();
}

}  // namespace clave
