#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lessons/note_schedule.h"

namespace clave::content {

// A lesson with a note schedule of its own, as its table row gives it: the
// plain notes that have a second note ("12" is clip_12_bis, "12*" is
// clip_12bis) and the plain notes that no step arms, each a list of numbers
// separated by commas.
struct LessonRow {
    std::string_view movie;  // "blues8"
    std::string_view secondNotes;
    std::string_view unarmedNotes;
};

std::span<const LessonRow> bluesLessonRows();
std::span<const LessonRow> funkLessonRows();

// A lesson without a schedule of its own carries that of another lesson.
struct LessonChoice {
    std::string_view movie;    // "rock1"
    std::string_view carries;  // "blues5"
};
std::span<const LessonChoice> lessonChoices();

// What every lesson shares: 64 note steps, sixteen steps apart from step 39,
// arming plain notes 1 to 50 and 57 to 70; 1.57 a hit; end 1070, exit 1100.
NoteSchedule lessonSchedule(const LessonRow& row);

// The schedule a lesson movie carries, its own or the one its choice names;
// throws std::invalid_argument for a lesson that has neither.
NoteSchedule scheduleOfLesson(std::string_view movie);

}  // namespace clave::content
