#include "tap_along_movie.h"

#include <algorithm>
#include <set>

#include "grooves.h"
#include "lesson_tables.h"
#include "movie_writer.h"
#include "rhythm/rhythm_rows.h"

namespace clave::content {

namespace {

constexpr double kNoteSize = 44;
constexpr int kBackingStep = 3;  // the first playing step
constexpr int kHitSoundTicks = 12;

// How long a tap note stays on screen from its note step, in steps; a lesson
// note shares the screen with its neighbours, a rhythm note has a spot of its own.
int windowOf(TapAlongKind kind) { return kind == TapAlongKind::Lesson ? 32 : 24; }

// Where the tap notes of the k-th note step (in time) sit. Lesson notes take
// eight columns in turn, a second note below its plain note; the twenty
// rhythm notes fill a grid of five by four in time order.
struct Spot {
    double x, y;
};
Spot notePlace(TapAlongKind kind, int k, bool second) {
    if (kind == TapAlongKind::Lesson) return {22.0 + 56.0 * (k % 8), second ? 150.0 : 80.0};
    return {40.0 + 84.0 * (k % 5), 56.0 + 50.0 * (k / 5)};
}

bool isSecondNote(const std::string& name) { return name.ends_with("bis"); }

void writeSymbols(MovieWriter& movie) {
    movie.button("start_button", {{0, 0, 100, 36, "#3a7bd5"}}, {{28, 9, "Start", 16, "#ffffff"}});
    movie.button("stop_button", {{0, 0, 100, 36, "#c0503a"}}, {{30, 9, "Stop", 16, "#ffffff"}});
    movie.button("pause_button", {{0, 0, 120, 36, "#5a6478"}}, {{34, 9, "Pause", 16, "#ffffff"}});
    movie.button("resume_button", {{0, 0, 120, 36, "#3aa070"}}, {{26, 9, "Resume", 16, "#ffffff"}});
    movie.text("score_text", 100, 24, 18, "0");
    movie.clip("pause_control", "CLIPPARAR_PLAY_16", 10)
        .place("button_5", "pause_button", 1, 4, 0, 0)
        .place("button_6", "resume_button", 5, 9, 0, 0);
    movie.clip("tap_note", "TapNote", 2)
        .shape({0, 0, kNoteSize, kNoteSize, "#f0c040"})
        .place("hit_mark", "hit_mark", 2, 2, 8, 8)
        .sound(2, "hit", kHitSoundTicks);
    movie.clip("second_note", "TapNote", 2)
        .shape({0, 0, kNoteSize, kNoteSize, "#40b8f0"})
        .place("hit_mark", "hit_mark", 2, 2, 8, 8)
        .sound(2, "hit", kHitSoundTicks);
    movie.music("hit", hitSound());
    movie.clip("hit_mark", "", 1).shape({0, 0, 28, 28, "#40d060"});
    movie.clip("plain_note", "", 1).shape({0, 0, kNoteSize, kNoteSize, "#707888"});
}

}  // namespace

std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind,
                          const BackingOf& backing) {
    MovieWriter movie("root");
    ClipWriter& root = movie.clip("root", "TapAlongRoot", schedule.exitStep);
    root.shape({0, 0, 480, 320, "#1b1f27"})
        .shape({10, 48, 460, 212, "#262c38"})
        .label({16, 12, title, 18, "#ffffff"})
        .label({300, 14, "Score", 16, "#c8ccd4"})
        .place("button_132", "stop_button", 3, schedule.exitStep, 130, 272)
        .place("button_30", "start_button", 1, schedule.exitStep, 20, 272)
        .place("score_txt", "score_text", 1, schedule.exitStep, 360, 12)
        .place("pause_control", "pause_control", 1, schedule.exitStep, 340, 272);

    // Tap notes go in note-number order, each second note right after its plain note.
    auto number = [](const std::string& name) { return std::stoi(name.substr(std::string("clip_").size())); };
    struct Note {
        std::string name;
        int k;
        int step;
    };
    std::vector<Note> notes;
    std::set<int> unarmed(schedule.unarmedNotes.begin(), schedule.unarmedNotes.end());
    for (std::size_t k = 0; k < schedule.noteSteps.size(); ++k) {
        const NoteStep& entry = schedule.noteSteps[k];
        for (const std::string& name : entry.notes) notes.push_back({name, static_cast<int>(k), entry.step});
        // A plain note that no step arms is still on the root, beside its second note.
        int n = number(entry.notes.front());
        if (unarmed.contains(n)) notes.push_back({"clip_" + std::to_string(n), static_cast<int>(k), entry.step});
    }
    std::stable_sort(notes.begin(), notes.end(), [&](const Note& a, const Note& b) {
        if (number(a.name) != number(b.name)) return number(a.name) < number(b.name);
        return !isSecondNote(a.name) && isSecondNote(b.name);
    });
    for (const Note& note : notes) {
        bool second = isSecondNote(note.name);
        bool plainClip = !second && unarmed.contains(number(note.name));
        Spot at = notePlace(kind, note.k, second);
        int until = std::min(note.step + windowOf(kind) - 1, schedule.endStep);
        root.place(note.name, plainClip ? "plain_note" : second ? "second_note" : "tap_note", note.step, until, at.x,
                   at.y);
    }

    // The backing, with the guide voice on every note step, plays until the
    // exit step stops it, so its last chord rings out after the end step.
    root.sound(kBackingStep, "backing", schedule.exitStep - kBackingStep);
    movie.music("backing", backing(schedule, kBackingStep));
    root.data(noteScheduleData(schedule));
    writeSymbols(movie);
    return movie.render();
}

void addTapAlongMovies(std::vector<GeneratedMovie>& movies) {
    struct LessonStyle {
        const char* name;
        const char* title;
    };
    for (LessonStyle style : {LessonStyle{"rock", "Rock"}, LessonStyle{"blues", "Blues"}, LessonStyle{"funk", "Funk"}, LessonStyle{"latin", "Latin"}})
        for (int m = 1; m <= 15; ++m) {
            std::string lesson = style.name + std::to_string(m);
            std::string title = std::string(style.title) + " lesson " + std::to_string(m);
            auto backing = [&](const NoteSchedule& s, int start) { return lessonBacking(lessonMusicOf(lesson), s, start); };
            movies.push_back(
                {"lecciones/" + lesson, tapAlongMovie(title, scheduleOfLesson(lesson), TapAlongKind::Lesson, backing)});
        }
    struct Drills {
        std::span<const RhythmRow> rows;
        const char* title;
        Style style;
    };
    for (Drills drills : {Drills{rockRhythmRows(), "Rock rhythm ", Style::Rock}, Drills{bluesRhythmRows(), "Blues rhythm ", Style::Blues}}) {
        auto backing = [&](const NoteSchedule& s, int start) { return rhythmBacking(drills.style, s, start); };
        for (std::size_t m = 0; m < drills.rows.size(); ++m)
            movies.push_back({rhythmMovieFile(drills.rows[m]), tapAlongMovie(drills.title + std::to_string(m + 1),
                                                                             rhythmSchedule(drills.rows[m]),
                                                                             TapAlongKind::Rhythm, backing)});
    }
}

}  // namespace clave::content
