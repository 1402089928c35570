#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    bool covers(int steps) const { return steps_ == steps && steps > 0; }

    // Placements whose first step is `step`, in the layout's order.
    std::span<const std::uint32_t> starting(int step) const { return items(step, &First::starting, starting_); }
    // Placements whose last step is `step`, in the layout's order.
    std::span<const std::uint32_t> ending(int step) const { return items(step, &First::ending, ending_); }
    // Sound cues of `step`, in the layout's order.
    std::span<const std::uint32_t> cues(int step) const { return items(step, &First::cues, cues_); }
    // After the last step comes step 1 again: placements on the last step but not
    // on step 1 leave, and those on step 1 but not on the last step come.
    std::span<const std::uint32_t> leavingForStepOne() const { return leavingForStepOne_; }
    std::span<const std::uint32_t> comingAtStepOne() const { return comingAtStepOne_; }

    // What making and finding a placement's child reads, indexed like the
    // symbol's placements: a few of these share a cache line where a whole
    // placement takes two, and the names are kept once each.
    struct Placed {
        const Symbol* target;
        double x, y;
        int from, to, layer;
        std::uint32_t name;
    };
    const Placed& placed(std::size_t placement) const { return placed_[placement]; }
    const std::string& name(const Placed& p) const { return names_[p.name]; }

private:
    // Where the items of each step start. Those of step s are
    // items[first[s] .. first[s + 1]); the three kinds are kept side by side,
    // so that a step reads one place, and a step with nothing costs one look.
    struct First {
        std::uint32_t starting = 0;
        std::uint32_t ending = 0;
        std::uint32_t cues = 0;
    };
    std::span<const std::uint32_t> items(int step, std::uint32_t First::*kind,
                                         const std::vector<std::uint32_t>& all) const {
        if (step < 1 || step > steps_) return {};
        const First* f = first_.data() + step;
        return std::span<const std::uint32_t>(all).subspan(f->*kind, f[1].*kind - f->*kind);
    }
    // Groups the items 0..count-1 by their step `stepOf(i)`, in 1..steps.
    template <class StepOf>
    std::vector<std::uint32_t> group(std::size_t count, std::uint32_t First::*kind, StepOf stepOf);

    int steps_ = -1;
    std::vector<First> first_;  // indexed 0..steps+1
    std::vector<std::uint32_t> starting_;
    std::vector<std::uint32_t> ending_;
    std::vector<std::uint32_t> cues_;
    std::vector<std::uint32_t> leavingForStepOne_;
    std::vector<std::uint32_t> comingAtStepOne_;
    std::vector<Placed> placed_;
    std::vector<std::string> names_;
};

}  // namespace clave
