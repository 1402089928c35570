/*
 * Turns a lesson's table row into its full note schedule. scheduleOfLesson finds the row, the
 * lesson's own or that of the lesson its choice names, and hands it to lessonSchedule, which reads
 * the row's number lists with parseList and walks a fixed grid of steps. The lists change what a
 * step arms, not when it falls. A list that cannot be read or does not fit the grid ends in
 * std::invalid_argument.
 */
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "lesson_tables.h"

namespace clave::content {

namespace {

constexpr int kFirstNoteStep = 39;
constexpr int kNoteSpacing = 16;
constexpr int kNoteSteps = 64;
constexpr int kLastLowNote = 50;      // note numbers 51 to 56 do not occur;
constexpr int kNumberingGap = 6;      // the note after 50 is 57
constexpr double kLessonIncrement = 1.57;
constexpr int kLessonEndStep = 1070;
constexpr int kLessonExitStep = 1100;

struct ListedNote {
    int number;
    bool marked;  // written with an asterisk
};

// Spaces and commas are skipped alike, so an empty list or a trailing comma adds no entry. An
// asterisk must touch its number: "12*, 30" gives 12 marked and 30 plain, while "12 *" throws. The
// movie's name serves only the error text.
std::vector<ListedNote> parseList(std::string_view movie, std::string_view text) {
    std::vector<ListedNote> notes;
    while (!text.empty()) {
        while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
        if (text.empty()) break;
        ListedNote note{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), note.number);
        if (ec != std::errc{}) throw std::invalid_argument(std::string(movie) + ": cannot read \"" + std::string(text) + "\"");
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (!text.empty() && text.front() == '*') {
            note.marked = true;
            text.remove_prefix(1);
        }
        notes.push_back(note);
    }
    return notes;
}

std::string plainName(int n) { return "clip_" + std::to_string(n); }

}  // namespace

NoteSchedule lessonSchedule(const LessonRow& row) {
    std::map<int, std::string> seconds;
    for (const ListedNote& n : parseList(row.movie, row.secondNotes))
        seconds[n.number] = plainName(n.number) + (n.marked ? "bis" : "_bis");
    std::set<int> unarmed;
    for (const ListedNote& n : parseList(row.movie, row.unarmedNotes)) unarmed.insert(n.number);

    NoteSchedule schedule;
    for (int k = 0; k < kNoteSteps; ++k) {
        // k = 49 gives note 50 and k = 50 gives note 57, at step 839; the last, k = 63, is note 70
        // at step 1047.
        int note = k < kLastLowNote ? k + 1 : k + 1 + kNumberingGap;
        NoteStep entry{kFirstNoteStep + kNoteSpacing * k, {}};
        // An unarmed note can still have a second one: with "12" unarmed and "12*" among the
        // seconds, step 215 arms clip_12bis alone.
        if (!unarmed.contains(note)) entry.notes.push_back(plainName(note));
        if (auto it = seconds.find(note); it != seconds.end()) entry.notes.push_back(it->second);
        if (entry.notes.empty())
            throw std::invalid_argument(std::string(row.movie) + ": note " + std::to_string(note) + " arms nothing");
        schedule.noteSteps.push_back(std::move(entry));
        seconds.erase(note);
        unarmed.erase(note);
    }
    // Entries are struck off as the grid reaches their notes, so one left over, such as 53 or 71,
    // lies outside it.
    if (!seconds.empty() || !unarmed.empty())
        throw std::invalid_argument(std::string(row.movie) + ": a listed note is no lesson note");
    // The list is read again because the set is empty by now; this also keeps the row's order.
    for (const ListedNote& n : parseList(row.movie, row.unarmedNotes)) schedule.unarmedNotes.push_back(n.number);
    schedule.scoreIncrement = kLessonIncrement;
    schedule.endStep = kLessonEndStep;
    schedule.exitStep = kLessonExitStep;
    return schedule;
}

NoteSchedule scheduleOfLesson(std::string_view movie) {
    auto own = [](std::string_view name) -> const LessonRow* {
        for (auto rows : {bluesLessonRows(), funkLessonRows()})
            for (const LessonRow& row : rows)
                if (row.movie == name) return &row;
        return nullptr;
    };
    if (const LessonRow* row = own(movie)) return lessonSchedule(*row);
    // A choice is followed for one link only: the lesson it carries must have a row itself.
    for (const LessonChoice& choice : lessonChoices())
        if (choice.movie == movie) {
            if (const LessonRow* row = own(choice.carries)) return lessonSchedule(*row);
            throw std::invalid_argument(std::string(movie) + ": carries " + std::string(choice.carries) +
                                        ", which has no schedule of its own");
        }
    throw std::invalid_argument(std::string(movie) + ": no schedule of its own and none chosen");
}

}  // namespace clave::content
