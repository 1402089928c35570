#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "name_key.h"

namespace clave {

struct Symbol;

// What changes when a clip of one symbol comes to each step from the step
// before: which placements start and end there and which sound cues start.
// Worked out once per symbol when its movie is read, and shared by every clip
// of it, so that showing the next step costs what changes at it.
class StepChanges {
public:
    StepChanges() = default;
    explicit StepChanges(const Symbol& symbol);

    // Whether it was worked out for a symbol of that many steps.
    bool covers(int steps) const { return steps_ == steps && steps_ > 0; }

    // A placement's seat: where its child's slot and its record are kept. The
    // seats follow the placements' first steps (then the layout's order), so
    // that the placements starting at one step sit side by side: a crowded
    // clip's step reads a few runs of memory, not one line for each child.
    std::uint32_t seatOf(std::size_t placement) const { return seats_[placement]; }

    // Seats of the placements whose first step is `step`, in the layout's order.
    std::span<const std::uint32_t> starting(int step) const { return at(Table::Starting, step); }
    // Seats of the placements whose last step is `step`, in the layout's order.
    std::span<const std::uint32_t> ending(int step) const { return at(Table::Ending, step); }
    // Sound cues of `step`, in the layout's order.
    std::span<const std::uint32_t> cues(int step) const { return at(Table::Cues, step); }
    // After the last step comes step 1 again: placements on the last step but not
    // on step 1 leave, and those on step 1 but not on the last step come (by seat).
    std::span<const std::uint32_t> leavingForStepOne() const { return part(leaving_, coming_); }
    std::span<const std::uint32_t> comingAtStepOne() const { return part(coming_, words_.size()); }

    // What making and finding a placement's child reads, by seat: a few of
    // these share a cache line where a whole placement takes two, and the
    // names are kept once each.
    struct Placed {
        const Symbol* target;
        double x, y;
        int from, to, layer;
        std::uint32_t name;
        std::uint32_t placement;  // its index in the layout, which orders the drawing
    };
    const Placed& placed(std::uint32_t seat) const { return placed_[seat]; }
    const KeyedName& name(const Placed& p) const { return names_[p.name]; }

private:
    enum class Table { Starting, Ending, Cues };
    static constexpr std::size_t kTables = 3;

    std::span<const std::uint32_t> part(std::size_t begin, std::size_t end) const {
        return std::span<const std::uint32_t>(words_).subspan(begin, end - begin);
    }
    // Table t's items of step s are items[first(t, s) .. first(t, s + 1)). The
    // tables' offsets lie side by side, step by step, so that coming to a step
    // reads one place, and a step with nothing costs one look.
    std::span<const std::uint32_t> at(Table t, int step) const {
        if (step < 1 || step > steps_) return {};
        std::size_t first = static_cast<std::size_t>(step) * kTables + static_cast<std::size_t>(t);
        return part(words_[first], words_[first + kTables]);
    }

    // Everything in one array, one allocation per symbol: the three tables'
    // offsets for steps 0 .. steps + 1, their items, then the placements
    // leaving for and coming at step 1. A step's look reads it and steps_, side by side.
    std::vector<std::uint32_t> words_;
    int steps_ = 0;
    std::size_t leaving_ = 0;
    std::size_t coming_ = 0;
    std::vector<Placed> placed_;
    std::vector<std::uint32_t> seats_;
    std::vector<KeyedName> names_;
};

}  // namespace clave
