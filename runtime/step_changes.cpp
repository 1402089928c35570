#include "step_changes.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "movie_definition.h"

namespace clave {

template <class StepOf>
std::vector<std::uint32_t> StepChanges::group(std::size_t count, std::uint32_t First::*kind, StepOf stepOf) {
    // Steps outside 1..steps never come; they are kept in range so that a layout
    // the reader let through cannot index past the table.
    auto slot = [&](std::size_t i) { return static_cast<std::size_t>(std::clamp(stepOf(i), 1, steps_)); };
    for (std::size_t i = 0; i < count; ++i) ++(first_[slot(i) + 1].*kind);
    for (std::size_t s = 1; s < first_.size(); ++s) first_[s].*kind += first_[s - 1].*kind;
    std::vector<std::uint32_t> next(first_.size() - 1);
    for (std::size_t s = 0; s < next.size(); ++s) next[s] = first_[s].*kind;
    std::vector<std::uint32_t> items(count);
    for (std::size_t i = 0; i < count; ++i) items[next[slot(i)]++] = static_cast<std::uint32_t>(i);
    return items;
}

StepChanges::StepChanges(const Symbol& symbol)
    : steps_(symbol.steps) {
    if (steps_ < 1) {
        steps_ = -1;
        return;
    }
    first_.resize(static_cast<std::size_t>(steps_) + 2);
    const auto& placements = symbol.placements;
    starting_ = group(placements.size(), &First::starting, [&](std::size_t i) { return placements[i].from; });
    ending_ = group(placements.size(), &First::ending, [&](std::size_t i) { return placements[i].to; });
    cues_ = group(symbol.sounds.size(), &First::cues, [&](std::size_t i) { return symbol.sounds[i].step; });
    std::map<std::string_view, std::uint32_t> nameIndex;
    placed_.reserve(placements.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (p.to >= symbol.steps && p.from > 1) leavingForStepOne_.push_back(static_cast<std::uint32_t>(i));
        if (p.from <= 1 && p.to < symbol.steps) comingAtStepOne_.push_back(static_cast<std::uint32_t>(i));
        auto [named, isNew] = nameIndex.try_emplace(p.name, static_cast<std::uint32_t>(names_.size()));
        if (isNew) names_.push_back(p.name);
        placed_.push_back({p.target, p.x, p.y, p.from, p.to, p.layer, named->second});
    }
}

}  // namespace clave
