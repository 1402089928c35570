#include "step_changes.h"

#include <algorithm>
#include <unordered_map>
#include <string_view>

#include "movie_definition.h"

namespace clave {

StepChanges::StepChanges(const Symbol& symbol) : steps_(symbol.steps) {
    if (steps_ < 1) return;
    const auto& placements = symbol.placements;
    std::size_t stride = static_cast<std::size_t>(steps_) + 2;
    std::size_t offsets = kTables * stride;
    std::size_t items = 2 * placements.size() + symbol.sounds.size();
    std::size_t wrapping = 0;
    for (const Placement& p : placements)
        wrapping += (p.to >= steps_ && p.from > 1) + (p.from <= 1 && p.to < steps_);
    words_.assign(offsets + items + wrapping, 0);

    // Steps outside 1..steps never come; they are kept in range so that a layout
    // the reader let through cannot index past the table.
    auto slot = [&](int step) { return static_cast<std::size_t>(std::clamp(step, 1, steps_)); };
    auto fill = [&](Table t, std::size_t itemsBefore, std::size_t count, auto stepOf) {
        auto first = [&](std::size_t s) -> std::uint32_t& { return words_[s * kTables + static_cast<std::size_t>(t)]; };
        for (std::size_t i = 0; i < count; ++i) ++first(slot(stepOf(i)) + 1);
        first(0) = static_cast<std::uint32_t>(offsets + itemsBefore);
        for (std::size_t s = 1; s < stride; ++s) first(s) += first(s - 1);
        // Offsets are turned into where each step's next item goes, then back.
        for (std::size_t i = 0; i < count; ++i) words_[first(slot(stepOf(i)))++] = static_cast<std::uint32_t>(i);
        for (std::size_t s = stride - 1; s > 0; --s) first(s) = first(s - 1);
    };
    fill(Table::Starting, 0, placements.size(), [&](std::size_t i) { return placements[i].from; });
    // The starting table lists every placement once, by first step: its order is the seats'.
    seats_.resize(placements.size());
    for (std::size_t seat = 0; seat < placements.size(); ++seat)
        seats_[words_[offsets + seat]] = static_cast<std::uint32_t>(seat);
    fill(Table::Ending, placements.size(), placements.size(), [&](std::size_t i) { return placements[i].to; });
    fill(Table::Cues, 2 * placements.size(), symbol.sounds.size(), [&](std::size_t i) { return symbol.sounds[i].step; });

    leaving_ = offsets + items;
    std::size_t next = leaving_;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (placements[i].to >= steps_ && placements[i].from > 1) words_[next++] = static_cast<std::uint32_t>(i);
    coming_ = next;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (placements[i].from <= 1 && placements[i].to < steps_) words_[next++] = static_cast<std::uint32_t>(i);

    // The tables name seats, not placements; the cues' table names sound cues.
    for (std::size_t w = offsets; w < words_.size(); ++w)
        if (w < offsets + 2 * placements.size() || w >= leaving_) words_[w] = seats_[words_[w]];

    placed_.resize(placements.size());
    // Most clips place a few children: looking through their names beats
    // building a hash table for each of thousands of symbols.
    constexpr std::size_t kFewPlacements = 16;
    std::unordered_map<std::string_view, std::uint32_t> nameIndex;
    if (placements.size() > kFewPlacements) nameIndex.reserve(placements.size());
    auto indexOf = [&](const std::string& name) {
        auto added = static_cast<std::uint32_t>(names_.size());
        if (placements.size() > kFewPlacements) return nameIndex.try_emplace(name, added).first->second;
        auto known = std::find_if(names_.begin(), names_.end(), [&](const KeyedName& n) { return n.text == name; });
        return known == names_.end() ? added : static_cast<std::uint32_t>(known - names_.begin());
    };
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        std::uint32_t name = indexOf(p.name);
        if (name == names_.size()) names_.emplace_back(p.name);
        placed_[seats_[i]] = {p.target, p.x, p.y, p.from, p.to, p.layer, name, static_cast<std::uint32_t>(i)};
    }
}

}  // namespace clave
