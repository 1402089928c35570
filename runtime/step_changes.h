#pragma once

#include <cstdint>
#include <span>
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
    bool covers(int steps) const { return starting_.steps() == steps; }

    // Placements whose first step is `step`, in the layout's order.
    std::span<const std::uint32_t> starting(int step) const { return starting_.at(step); }
    // Placements whose last step is `step`, in the layout's order.
    std::span<const std::uint32_t> ending(int step) const { return ending_.at(step); }
    // Sound cues of `step`, in the layout's order.
    std::span<const std::uint32_t> cues(int step) const { return cues_.at(step); }
    // After the last step comes step 1 again: placements on the last step but not
    // on step 1 leave, and those on step 1 but not on the last step come.
    std::span<const std::uint32_t> leavingForStepOne() const { return leavingForStepOne_; }
    std::span<const std::uint32_t> comingAtStepOne() const { return comingAtStepOne_; }

private:
    // Indices grouped by step, all in one array: those of step s are
    // items[first[s] .. first[s + 1]), so a step with nothing costs one look.
    class ByStep {
    public:
        ByStep() = default;
        // `stepOf(i)` is the step of item i, in 1..steps.
        template <class StepOf>
        ByStep(int steps, std::size_t count, StepOf stepOf);
        int steps() const { return first_.empty() ? -1 : static_cast<int>(first_.size()) - 2; }
        std::span<const std::uint32_t> at(int step) const {
            if (step < 1 || static_cast<std::size_t>(step) + 1 >= first_.size()) return {};
            auto s = static_cast<std::size_t>(step);
            return std::span<const std::uint32_t>(items_).subspan(first_[s], first_[s + 1] - first_[s]);
        }

    private:
        std::vector<std::uint32_t> first_;  // indexed 0..steps+1
        std::vector<std::uint32_t> items_;
    };

    ByStep starting_;
    ByStep ending_;
    ByStep cues_;
    std::vector<std::uint32_t> leavingForStepOne_;
    std::vector<std::uint32_t> comingAtStepOne_;
};

}  // namespace clave
