#include "tap_along_movie.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <stdexcept>

#include "grooves.h"
#include "lesson_tables.h"
#include "lessons/tap_along_names.h"
#include "movie_writer.h"
#include "rhythm/rhythm_rows.h"
#include "shell/launcher_names.h"

namespace clave::content {

namespace {

using Steps = TapAlongSteps;
using Names = TapAlongNames;
using Pause = PauseControlSteps;

constexpr double kNoteSize = 44;
constexpr int kBackingStep = Steps::kFirstPlayingStep;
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
    // Each button shows until the step that the other one sends the control to.
    movie.clip("pause_control", PauseControlNames::kClass, Pause::kResumeStep)
        .place(PauseControlNames::kPauseButton, "pause_button", Pause::kUnpausedStep, Pause::kPausedStep - 1, 0, 0)
        .place(PauseControlNames::kResumeButton, "resume_button", Pause::kPausedStep, Pause::kResumeStep - 1, 0, 0);
    for (auto [symbol, color] : {std::pair{"tap_note", "#f0c040"}, std::pair{"second_note", "#40b8f0"}})
        movie.clip(symbol, Names::kNoteClass, Steps::kHitStep)
            .shape({0, 0, kNoteSize, kNoteSize, color})
            .place("hit_mark", "hit_mark", Steps::kHitStep, Steps::kHitStep, 8, 8)
            .sound(Steps::kHitStep, "hit", kHitSoundTicks);
    movie.music("hit", hitSound());
    movie.clip("hit_mark", "", 1).shape({0, 0, 28, 28, "#40d060"});
    movie.clip("plain_note", "", 1).shape({0, 0, kNoteSize, kNoteSize, "#707888"});
}

}  // namespace

std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind,
                          const BackingOf& backing) {
    MovieWriter movie("root");
    ClipWriter& root = movie.clip("root", Names::kRootClass, schedule.exitStep);
    root.shape({0, 0, 480, 320, "#1b1f27"})
        .shape({10, 48, 460, 212, "#262c38"})
        .label({16, 12, title, 18, "#ffffff"})
        .label({300, 14, "Score", 16, "#c8ccd4"})
        .place(Names::kStopButton, "stop_button", Steps::kFirstPlayingStep, schedule.exitStep, 130, 272)
        .place(Names::kStartButton, "start_button", 1, schedule.exitStep, 20, 272)
        .place(Names::kScoreText, "score_text", 1, schedule.exitStep, 360, 12)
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

    // The backing, with the guide voice on every note step, ends at the end step.
    root.sound(kBackingStep, "backing", schedule.endStep - kBackingStep);
    movie.music("backing", backing(schedule, kBackingStep));
    root.data(noteScheduleData(schedule));
    writeSymbols(movie);
    return movie.render();
}

void addTapAlongMovies(std::vector<GeneratedMovie>& movies) {
    // The lesson movies are the files that the lesson launchers load.
    for (const LauncherNumber& launcher : allLaunchers()) {
        if (launcher.kind != LauncherNumber::Kind::Lesson) continue;
        std::string style = launcher.styleName();
        std::string lesson = style + std::to_string(launcher.movieNumber());
        style[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
        std::string title = style + " lesson " + std::to_string(launcher.movieNumber());
        auto backing = [&](const NoteSchedule& s, int start) { return lessonBacking(lessonMusicOf(lesson), s, start); };
        movies.push_back(
            {launcher.movieFile(), tapAlongMovie(title, scheduleOfLesson(lesson), TapAlongKind::Lesson, backing)});
    }
    // So are the rhythm movies: each is the row that bears its launcher's name.
    for (const LauncherNumber& launcher : allLaunchers()) {
        if (launcher.kind != LauncherNumber::Kind::Rhythm) continue;
        bool rock = launcher.n <= LauncherNumber::kPerStyle;
        std::span<const RhythmRow> rows = rock ? rockRhythmRows() : bluesRhythmRows();
        auto m = static_cast<std::size_t>(launcher.movieNumber());
        std::string name = launcher.styleName() + std::to_string(m);
        if (m > rows.size() || rows[m - 1].movie != name)
            throw std::logic_error("no rhythm row for the launcher of " + launcher.movieFile());
        std::string title = std::string(rock ? "Rock" : "Blues") + " rhythm " + std::to_string(m);
        auto backing = [&](const NoteSchedule& s, int start) {
            return rhythmBacking(rock ? Style::Rock : Style::Blues, s, start);
        };
        movies.push_back(
            {launcher.movieFile(), tapAlongMovie(title, rhythmSchedule(rows[m - 1]), TapAlongKind::Rhythm, backing)});
    }
}

}  // namespace clave::content
