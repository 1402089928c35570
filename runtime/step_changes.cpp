#include "step_changes.h"

#include <algorithm>

#include "movie_definition.h"

namespace clave {

template <class StepOf>
StepChanges::ByStep::ByStep(int steps, std::size_t count, StepOf stepOf)
    : first_(static_cast<std::size_t>(steps) + 2, 0), items_(count) {
    // Steps outside 1..steps never come; they are kept in range so that a layout
    // the reader let through cannot index past the table.
    auto slot = [&](std::size_t i) { return static_cast<std::size_t>(std::clamp(stepOf(i), 1, steps)); };
    for (std::size_t i = 0; i < count; ++i) ++first_[slot(i) + 1];
    for (std::size_t s = 1; s < first_.size(); ++s) first_[s] += first_[s - 1];
    std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < count; ++i) items_[next[slot(i)]++] = static_cast<std::uint32_t>(i);
}

StepChanges::StepChanges(const Symbol& symbol)
    : starting_(symbol.steps, symbol.placements.size(), [&](std::size_t i) { return symbol.placements[i].from; }),
      ending_(symbol.steps, symbol.placements.size(), [&](std::size_t i) { return symbol.placements[i].to; }),
      cues_(symbol.steps, symbol.sounds.size(), [&](std::size_t i) { return symbol.sounds[i].step; }) {
    for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
        const Placement& p = symbol.placements[i];
        if (p.to >= symbol.steps && p.from > 1) leavingForStepOne_.push_back(static_cast<std::uint32_t>(i));
        if (p.from <= 1 && p.to < symbol.steps) comingAtStepOne_.push_back(static_cast<std::uint32_t>(i));
    }
}

}  // namespace clave
