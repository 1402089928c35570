#include "tap_along_movie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <span>
#include <stdexcept>

#include "grooves.h"
#include "lesson_tables.h"
#include "lessons/tap_along_names.h"
#include "movie_writer.h"
#include "rhythm/rhythm_rows.h"
#include "shell/launcher_names.h"
#include "notation_drawings.h"

namespace clave::content {

namespace {

using Steps = TapAlongSteps;
using Names = TapAlongNames;
using Pause = PauseControlSteps;

constexpr int kBackingStep = Steps::kFirstPlayingStep;
constexpr int kHitSoundTicks = 12;
// The "now" mark moves every other step: twelve times a second.
constexpr int kMarkStride = 2;

constexpr const char* kGround = "#1b1f27";
constexpr const char* kPaper = "#f4efe4";
constexpr const char* kInk = "#23211e";
constexpr const char* kDimInk = "#aaa397";
constexpr const char* kCountInk = "#9a9488";
constexpr const char* kSilentInk = "#8f897e";  // a plain note that never answers
constexpr const char* kHitColor = "#2e9e5b";
constexpr const char* kMarkColor = "#e8702a";
constexpr const char* kWhite = "#ffffff";

// Where things sit in the 480 x 320 layout.
constexpr double kStaffLeft = 18, kStaffRight = 462;
// A second note's head: above its plain note's, against the stem.
constexpr double kSecondNoteRise = 18, kSecondNoteShift = 1;

struct Look {
    double currentLine;  // the staff line of the current row
    double nextLine;     // of the row after it (lessons)
    double scale;        // of the notes
    bool ringHits;       // a ring round a hit note; else a dot under it, where notes stand close
    double tapTop;       // how far above its head a note takes taps: up its stem, where no second note sits
};
Look lookOf(TapAlongKind kind) {
    return kind == TapAlongKind::Lesson ? Look{128, 220, 1.25, true, 8} : Look{160, 0, 1.0, false, 34};
}

bool isSecondNote(const std::string& name) { return name.ends_with("bis"); }

std::string symbolFor(NoteValue value) {
    switch (value) {
        case NoteValue::Eighth: return "eighth";
        case NoteValue::Half: return "half";
        case NoteValue::Quarter: break;
    }
    return "quarter";
}

void writeControls(MovieWriter& movie) {
    auto button = [&](const char* id, double w, const char* color, std::vector<Drawing> sign) {
        std::vector<Drawing> shapes{RoundRect{0, 0, w, 36, 10, color, {}}};
        shapes.insert(shapes.end(), sign.begin(), sign.end());
        movie.button(id, shapes);
    };
    button("start_button", 100, "#2e9e5b", {playSign(50, 18, 18, kWhite)});
    button("stop_button", 100, "#c0503a", {stopSign(50, 18, 18, kWhite)});
    button("pause_button", 120, "#5a6478", pauseSign(60, 18, 18, kWhite));
    button("resume_button", 120, "#3a7bd5", {playSign(60, 18, 18, kWhite)});
    movie.text("score_text", 100, 24, 18, "0");
    // Each button shows until the step that the other one sends the control to.
    movie.clip("pause_control", PauseControlNames::kClass, Pause::kResumeStep)
        .place(PauseControlNames::kPauseButton, "pause_button", Pause::kUnpausedStep, Pause::kPausedStep - 1, 0, 0)
        .place(PauseControlNames::kResumeButton, "resume_button", Pause::kPausedStep, Pause::kResumeStep - 1, 0, 0);
}

// The tap notes of each value the movie writes, the pictures they show at
// their hit step, and the pictures of notes in ink and dimmed.
void writeNoteSymbols(MovieWriter& movie, const Notation& notation, const Look& look) {
    const double scale = look.scale;
    // Notes take taps across their column, no wider than the closest two stand apart.
    double boxWidth = 24 * scale;
    for (std::size_t k = 1; k < notation.notes.size(); ++k)
        if (notation.notes[k].row == notation.notes[k - 1].row)
            boxWidth = std::min(boxWidth, notation.notes[k].x - notation.notes[k - 1].x - 0.5);
    auto hitSign = [&](ClipWriter& hit, double ring) {
        if (look.ringHits) hit.shape(hitRing(0, 0, scale * ring, kHitColor));
        else hit.shape(Ellipse{-3.5, 12 * scale, 7, 7, kHitColor, {}});
    };
    std::set<NoteValue> used;
    for (const WrittenNote& note : notation.notes) used.insert(note.value);
    for (NoteValue value : used) {
        std::string name = symbolFor(value);
        ClipWriter& note = movie.clip(name + "_note", Names::kNoteClass, Steps::kHitStep);
        // Where it takes taps: across its column, round its head and up its stem.
        note.shape(Rect{-boxWidth / 2, -look.tapTop * scale, boxWidth, (look.tapTop + 10) * scale, kNoFill});
        drawAll(note, noteDrawing(value, 0, 0, scale, kInk));
        note.place("hit_mark", name + "_hit", Steps::kHitStep, Steps::kHitStep, 0, 0)
            .sound(Steps::kHitStep, "hit", kHitSoundTicks);
        ClipWriter& hit = movie.clip(name + "_hit", "", 1);
        drawAll(hit, noteDrawing(value, 0, 0, scale, kHitColor));
        hitSign(hit, 0.95);
        drawAll(movie.clip(name + "_silent", "", 1), noteDrawing(value, 0, 0, scale, kSilentInk));
        drawAll(movie.clip(name + "_ink", "", 1), noteDrawing(value, 0, 0, scale, kInk));
        drawAll(movie.clip(name + "_dim", "", 1), noteDrawing(value, 0, 0, scale, kDimInk));
    }
    ClipWriter& second = movie.clip("second_note", Names::kNoteClass, Steps::kHitStep);
    second.shape(Rect{-boxWidth / 2, -8 * scale, boxWidth, 16 * scale, kNoFill});
    drawAll(second, crossHeadDrawing(0, 0, scale, kInk));
    second.place("hit_mark", "second_hit", Steps::kHitStep, Steps::kHitStep, 0, 0)
        .sound(Steps::kHitStep, "hit", kHitSoundTicks);
    movie.music("hit", hitSound());
    ClipWriter& hit = movie.clip("second_hit", "", 1);
    drawAll(hit, crossHeadDrawing(0, 0, scale, kHitColor));
    hitSign(hit, 0.7);
    drawAll(movie.clip("cross_ink", "", 1), crossHeadDrawing(0, 0, scale, kInk));
    drawAll(movie.clip("cross_dim", "", 1), crossHeadDrawing(0, 0, scale, kDimInk));

    ClipWriter& mark = movie.clip("now_mark", "", 1);
    mark.shape(Line{0, -40 * scale, 0, 14 * scale, 3, kMarkColor});
    mark.shape(Polygon{{{-6, -40 * scale - 9}, {6, -40 * scale - 9}, {0, -40 * scale}}, kMarkColor, {}});
}

// The staff line with its clef, a lesson's metre and bar lines.
void writeStaff(MovieWriter& movie, const Notation& notation) {
    ClipWriter& staff = movie.clip("staff", "", 1);
    staff.shape(Line{kStaffLeft, 0, kStaffRight, 0, 1.2, kInk});
    drawAll(staff, percussionClef(kStaffLeft + 6, 0, kInk));
    if (notation.beatsPerBar > 0) {
        std::string beats = std::to_string(notation.beatsPerBar);
        staff.label({kStaffLeft + 38, -22, beats, 20, kInk, Font::Serif, Align::Center, true});
        staff.label({kStaffLeft + 38, -1, beats, 20, kInk, Font::Serif, Align::Center, true});
        for (double x = notation.firstBarX + notation.barWidth; x < kStaffRight - 8; x += notation.barWidth)
            staff.shape(Line{x, -14, x, 14, 1.2, kInk});
        // The count of each beat under its column, to count along with.
        const NotationRow& first = notation.rows.front();
        for (std::size_t j = 0; j < first.notes.size(); ++j)
            staff.label({notation.notes[first.notes[j]].x, 14, std::to_string(j % static_cast<std::size_t>(notation.beatsPerBar) + 1), 11, kCountInk,
                         Font::Sans, Align::Center});
    }
    // The closing double bar.
    staff.shape(Line{kStaffRight - 5, -14, kStaffRight - 5, 14, 1.2, kInk});
    staff.shape(Line{kStaffRight - 1.5, -14, kStaffRight - 1.5, 14, 3, kInk});
}

// A whole row as one picture, for the row to come and before a run: the
// note pictures of one ink, placed at their columns.
void writeRowPicture(MovieWriter& movie, const std::string& id, const Notation& notation, const NotationRow& row,
                     double scale, const std::string& ink) {  // "ink" or "dim"
    ClipWriter& picture = movie.clip(id, "", 1);
    for (std::size_t k : row.notes) {
        const WrittenNote& note = notation.notes[k];
        picture.place("note", symbolFor(note.value) + "_" + ink, 1, 1, note.x, 0);
        for (const std::string& name : note.names)
            if (isSecondNote(name))
                picture.place("second", "cross_" + ink, 1, 1, note.x + kSecondNoteShift * scale, -kSecondNoteRise * scale);
    }
}

// The "now" mark along each row: one placement each time it moves.
void placeNowMark(ClipWriter& root, const Notation& notation, double line) {
    for (const NotationRow& row : notation.rows) {
        int from = row.from;
        double x = std::round(nowMarkX(notation, row, from) * 4) / 4;
        for (int step = row.from + kMarkStride; step <= row.to + 1; step += kMarkStride) {
            double next = step <= row.to ? std::round(nowMarkX(notation, row, step) * 4) / 4 : -1;
            if (next == x) continue;
            root.place("now_mark", "now_mark", from, std::min(step, row.to + 1) - 1, x, line);
            from = step;
            x = next;
        }
        if (from <= row.to) root.place("now_mark", "now_mark", from, row.to, x, line);
    }
}

// Tap notes go in note-number order, each second note right after its plain
// note; each is on the root while its row is the current one, so at its note
// step, and fresh for every run.
void placeTapNotes(ClipWriter& root, const Notation& notation, const NoteSchedule& schedule, const Look& look) {
    std::set<int> unarmed(schedule.unarmedNotes.begin(), schedule.unarmedNotes.end());
    auto number = [](const std::string& name) { return std::stoi(name.substr(std::string("clip_").size())); };
    struct Placed {
        std::string name;
        std::string symbol;
        const WrittenNote* note;
    };
    std::vector<Placed> placed;
    for (const WrittenNote& note : notation.notes) {
        for (const std::string& name : note.names)
            placed.push_back({name, isSecondNote(name) ? "second_note" : symbolFor(note.value) + "_note", &note});
        // A plain note that no step arms is still on the root, beside its second note.
        int n = number(note.names.front());
        if (unarmed.contains(n)) placed.push_back({"clip_" + std::to_string(n), symbolFor(note.value) + "_silent", &note});
    }
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        if (number(a.name) != number(b.name)) return number(a.name) < number(b.name);
        return !isSecondNote(a.name) && isSecondNote(b.name);
    });
    for (const Placed& p : placed) {
        const NotationRow& row = notation.rows[static_cast<std::size_t>(p.note->row)];
        bool second = isSecondNote(p.name);
        double x = p.note->x + (second ? kSecondNoteShift * look.scale : 0);
        double y = look.currentLine - (second ? kSecondNoteRise * look.scale : 0);
        root.place(p.name, p.symbol, row.from, row.to, x, y);
    }
}

}  // namespace

std::string tapAlongMovie(const std::string& title, const NoteSchedule& schedule, TapAlongKind kind,
                          const BackingOf& backing) {
    const Look look = lookOf(kind);
    const Notation notation = writeNotation(schedule, kind);
    const int ready = Steps::kReadyStep;
    MovieWriter movie("root");
    ClipWriter& root = movie.clip("root", Names::kRootClass, schedule.exitStep);
    root.shape(Rect{0, 0, 480, 320, kGround})
        .shape(RoundRect{10, 48, 460, 212, 12, kPaper, {}})
        .label({16, 12, title, 18, kWhite, Font::Sans, Align::Left, true})
        .label({352, 13, "\u2605", 18, "#f0c040", Font::Sans, Align::Right})
        .place(Names::kStopButton, "stop_button", Steps::kFirstPlayingStep, schedule.exitStep, 130, 272)
        .place(Names::kStartButton, "start_button", 1, schedule.exitStep, 20, 272)
        .place(Names::kScoreText, "score_text", 1, schedule.exitStep, 360, 12)
        .place("pause_control", "pause_control", 1, schedule.exitStep, 340, 272);

    bool twoRows = kind == TapAlongKind::Lesson;
    root.place("staff", "staff", 1, schedule.exitStep, 0, look.currentLine);
    if (twoRows) root.place("next_staff", "staff", 1, schedule.exitStep, 0, look.nextLine);
    // Before a run the first rows show as they will be played.
    for (std::size_t r = 0; r < notation.rows.size() && r < (twoRows ? 2u : 1u); ++r)
        root.place("row_shown_" + std::to_string(r), "row_" + std::to_string(r) + (r == 0 ? "_ink" : "_dim"), 1, ready,
                   0, r == 0 ? look.currentLine : look.nextLine);
    if (twoRows)
        for (std::size_t r = 0; r + 1 < notation.rows.size(); ++r)
            root.place("next_row", "row_" + std::to_string(r + 1) + "_dim", notation.rows[r].from, notation.rows[r].to, 0,
                       look.nextLine);
    placeNowMark(root, notation, look.currentLine);

    placeTapNotes(root, notation, schedule, look);

    // The backing, with the guide voice on every note step, ends at the end step.
    root.sound(kBackingStep, "backing", schedule.endStep - kBackingStep);
    movie.music("backing", backing(schedule, kBackingStep));
    root.data(noteScheduleData(schedule));

    writeControls(movie);
    writeNoteSymbols(movie, notation, look);
    writeStaff(movie, notation);
    for (std::size_t r = 0; r < notation.rows.size(); ++r) {
        std::string id = "row_" + std::to_string(r);
        if (r == 0) writeRowPicture(movie, id + "_ink", notation, notation.rows[r], look.scale, "ink");
        if (twoRows && r > 0) writeRowPicture(movie, id + "_dim", notation, notation.rows[r], look.scale, "dim");
    }
    return movie.render();
}

void addTapAlongMovies(std::vector<GeneratedMovie>& movies) {
    // Titles are the style's name and the movie's number, the same in every language.
    // The lesson movies are the files that the lesson launchers load.
    for (const LauncherNumber& launcher : allLaunchers()) {
        if (launcher.kind != LauncherNumber::Kind::Lesson) continue;
        std::string style = launcher.styleName();
        std::string lesson = style + std::to_string(launcher.movieNumber());
        style[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
        std::string title = "\u266B " + style + " " + std::to_string(launcher.movieNumber());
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
        std::string title = std::string("\u2669 ") + (rock ? "Rock" : "Blues") + " " + std::to_string(m);
        auto backing = [&](const NoteSchedule& s, int start) {
            return rhythmBacking(rock ? Style::Rock : Style::Blues, s, start);
        };
        movies.push_back(
            {launcher.movieFile(), tapAlongMovie(title, rhythmSchedule(rows[m - 1]), TapAlongKind::Rhythm, backing)});
    }
}

}  // namespace clave::content
