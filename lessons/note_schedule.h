#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace clave {

// The tap notes that one note step arms, in arming order: the plain note
// first, then its second note.
struct NoteStep {
    int step = 0;
    std::vector<std::string> notes;
    bool operator==(const NoteStep&) const = default;
};

// What tells one tap-along movie from another. Fixed when the movie is made;
// it comes with the movie file, as the root symbol's data under "noteSchedule".
struct NoteSchedule {
    std::vector<NoteStep> noteSteps;  // ascending by step
    std::vector<int> unarmedNotes;    // plain notes placed on the root that no step arms
    double scoreIncrement = 0;
    int endStep = 0;
    int exitStep = 0;
    bool operator==(const NoteSchedule&) const = default;
};

// The first step after the ready and first playing steps: no note step comes earlier.
inline constexpr int kFirstNoteStepAllowed = 4;

// Reads the schedule from a root symbol's data, or gives none with `error`
// naming the JSON path that is wrong and why.
std::optional<NoteSchedule> readNoteSchedule(const nlohmann::json& data, std::string& error);

// The data object a movie file carries for the schedule, as the content tool writes it.
nlohmann::ordered_json noteScheduleData(const NoteSchedule& schedule);

}  // namespace clave
