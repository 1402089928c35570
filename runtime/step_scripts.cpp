#include "step_scripts.h"

#include <algorithm>
#include <limits>

namespace clave {

StepScripts::~StepScripts() = default;

StepScripts::Running::~Running() {
    if (--scripts.table_->running == 0) scripts.table_->retired.clear();
}

void StepScripts::bind(int step, Script script) {
    if (!table_) table_ = std::make_unique<Table>();
    Entries& entries = table_->entries;
    if (table_->running > 0) {
        // A running script lives in these entries: they are kept as they are, and the binding goes to a copy.
        Entries copy = entries;
        table_->retired.push_back(std::move(entries));
        entries = std::move(copy);
    }
    auto at = std::lower_bound(entries.begin(), entries.end(), step, [](const Entry& e, int s) { return e.step < s; });
    if (at != entries.end() && at->step == step) at->script = std::move(script);
    else entries.insert(at, Entry{step, std::move(script)});
    table_->cursor = 0;
    before_ = next_ = kUnknown;
}

// Mostly the next script's step, after a step between the scripts around the last look-up.
const StepScripts::Entry* StepScripts::look(int step) {
    if (!table_) return nullptr;  // no scripts: only a step below 1 comes here
    const Entries& entries = table_->entries;
    std::size_t at = table_->cursor;
    if (step != next_ || next_ == kUnknown)
        at = static_cast<std::size_t>(
            std::lower_bound(entries.begin(), entries.end(), step, [](const Entry& e, int s) { return e.step < s; }) -
            entries.begin());
    bool found = at < entries.size() && entries[at].step == step;
    lookedUp(found ? at + 1 : at);
    return found ? &entries[at] : nullptr;
}

void StepScripts::lookedUp(std::size_t after) {
    const Entries& entries = table_->entries;
    table_->cursor = after;
    before_ = after > 0 ? entries[after - 1].step : 0;
    next_ = after < entries.size() ? entries[after].step : std::numeric_limits<int>::max();
}

}  // namespace clave
