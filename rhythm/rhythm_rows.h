#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lessons/note_schedule.h"

namespace clave {

// One rhythm drill as its table row gives it: the twenty note steps in time
// order, the plain notes armed there (empty: the k-th step arms clip_k) and
// the end step. Every drill adds 5 a hit and exits 10 steps after its end.
struct RhythmRow {
    std::string_view movie;  // "bluesrit2"
    std::array<int, 20> noteSteps;
    std::span<const int> noteOrder;  // twenty note numbers in time order, or empty for 1 to 20
    int endStep;
};

inline constexpr double kRhythmScoreIncrement = 5;
inline constexpr int kRhythmExitAfterEnd = 10;

std::span<const RhythmRow> bluesRhythmRows();
std::span<const RhythmRow> rockRhythmRows();

NoteSchedule rhythmSchedule(const RhythmRow& row);

}  // namespace clave
