// The note-reading exercises of the main movie: one symbol per exercise
// class, with its note buttons, its note clips on a staff and its controls.
#include <set>

#include "exercises/exercise_table.h"
#include "exercises/note_reading_names.h"
#include "grooves.h"
#include "notes_content.h"

namespace clave::content {

namespace {

using Steps = NoteReadingSteps;
using Names = NoteReadingNames;
using Pickers = RandomNotePickerNames;
constexpr int kExerciseSteps = Steps::kRemovalStep;
// A sin exercise's note clips only jump after their answer run; a con
// exercise's also time out their entry run, so an unanswered note moves on.
constexpr int kSinPickerSteps = 20;
constexpr int kConPickerSteps = 50;
static_assert(kSinPickerSteps > Pickers::kJumpStep && kConPickerSteps > Pickers::kTimeOutStep);
constexpr int kErrorClipSteps = 15;
static_assert(kErrorClipSteps > Pickers::kJumpStep);
constexpr int kAnswerRunFirst = Steps::kAnswerRunStep, kAnswerRunLast = Pickers::kJumpStep;
constexpr int kAnswerSoundTicks = 24;  // a second: the piano note rings out

constexpr double kWidth = 480, kHeight = 320;
// The staff: five lines, the top one (F5) at kStaffTop, one diatonic step
// every kHalfSpace pixels; the note clips stand at kNoteX.
constexpr double kStaffTop = 60, kHalfSpace = 5, kStaffX = 40, kStaffW = 260, kNoteX = 150;
constexpr int kTopLineIndex = 5 * 7 + 3;     // F5
constexpr int kBottomLineIndex = 4 * 7 + 2;  // E4
// The note buttons: a grid of seven by four, in question-step order.
constexpr int kButtonColumns = 7;
constexpr double kButtonX = 8, kButtonY = 164, kButtonW = 62, kButtonH = 32, kButtonPitchX = 66,
                 kButtonPitchY = 37;

constexpr const char* kInk = "#101418";
constexpr const char* kPaper = "#f4f1e8";

// C D E F G A B: a note's place on the staff counted in diatonic steps.
int diatonicIndex(const std::string& note) {
    static const std::string letters = "CDEFGAB";
    return (note.back() - '0') * 7 + static_cast<int>(letters.find(note.front()));
}

double noteY(const std::string& note) {
    return kStaffTop + kHalfSpace * (kTopLineIndex - diatonicIndex(note));
}

// "Fs4" -> "F♯4", "Gb4" -> "G♭4".
std::string caption(const std::string& note) {
    std::string text(1, note.front());
    if (note.size() == 3) text += note[1] == 's' ? "\u266F" : "\u266D";
    return text + note.back();
}

// A note head with its accidental and the ledger lines it needs, drawn
// around the clip's origin, the note's place on the staff.
void drawNote(ClipWriter& clip, const std::string& note, const std::string& color) {
    int index = diatonicIndex(note);
    for (int ledger = kTopLineIndex + 2; ledger <= index; ledger += 2)
        clip.shape({-5, kHalfSpace * (index - ledger), 24, 1, kInk});
    for (int ledger = kBottomLineIndex - 2; ledger >= index; ledger -= 2)
        clip.shape({-5, kHalfSpace * (index - ledger), 24, 1, kInk});
    clip.shape({0, -kHalfSpace, 14, 2 * kHalfSpace, color});
    if (note.size() == 3) clip.label({-14, -9, note[1] == 's' ? "\u266F" : "\u266D", 14, color});
}

std::string pickerSymbol(MovieWriter& movie, const std::string& picker, const std::string& note) {
    std::string id = "note_" + picker + "_" + note;
    bool con = picker == Pickers::kConPicker;
    ClipWriter& clip = movie.clip(id, picker, con ? kConPickerSteps : kSinPickerSteps);
    drawNote(clip, note, kInk);
    // The answer run lights the note up and sounds it.
    clip.place("acierto", "answer_light", kAnswerRunFirst, kAnswerRunLast, -4, -kHalfSpace - 4)
        .sound(kAnswerRunFirst, "nota_" + note, kAnswerSoundTicks);
    movie.music("nota_" + note, pianoNote(note, kAnswerSoundTicks));
    return id;
}

void writeSharedParts(MovieWriter& movie) {
    movie.clip("answer_light", "", 1).shape({0, 0, 22, 2 * kHalfSpace + 8, "#3aa070"});
    controlSymbol(movie, "exercise_play", 160, 48, kButtonColor, "\u25B6  Empezar", 18);
    movie.button("exercise_close", {{0, 0, 40, 28, kBackColor}}, {{13, 6, "X", 14, "#ffffff"}});
    movie.text("exercise_score", 60, 24, 16, "0");
    movie.clip("exercise_finish", "", 1)
        .shape({140, 90, 200, 60, kLinkColor})
        .label({170, 106, "\u00A1100 notas!", 20, "#ffffff"});
    // The error control of the con exercises: its button skips the note.
    movie.button("error_skip", {{0, 0, 70, 28, kBackColor}}, {{8, 7, "Saltar", 12, "#ffffff"}});
    movie.clip("exercise_error", Pickers::kErrorClip, kErrorClipSteps)
        .place(Pickers::kErrorButton, "error_skip", 1, kErrorClipSteps, 0, 0);
}

void writeExercise(MovieWriter& movie, const ExerciseClass& exercise) {
    const ExerciseFamily& family = *exercise.family;
    ClipWriter& clip = movie.clip(exercise.className, exercise.className, kExerciseSteps);
    clip.shape({0, 0, kWidth, kHeight, kPaper});
    for (int line = 0; line < 5; ++line) clip.shape({kStaffX, kStaffTop + 2 * kHalfSpace * line, kStaffW, 1, kInk});
    clip.label({kStaffX + 4, kStaffTop - 8, "\U0001D11E", 40, kInk});

    // Note buttons stay from the first question on; a note clip is shown at
    // its own question step only, so a question left behind takes its clip's
    // runs with it.
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        std::string button = "key_" + note;
        movie.button(button, {{0, 0, kButtonW, kButtonH, kButtonColor}}, {{8, 8, caption(note), 14, "#ffffff"}});
        auto column = static_cast<double>(i % kButtonColumns), row = static_cast<double>(i / kButtonColumns);
        clip.place(Names::noteButton(note), button, Steps::kFirstQuestionStep, Steps::kLastQuestionStep,
                   kButtonX + kButtonPitchX * column, kButtonY + kButtonPitchY * row);
    }
    clip.place(Names::kCloseButton, "exercise_close", Steps::kOpeningStep, Steps::kFinishStep, kWidth - 46, 6);
    if (family.con)
        clip.place(Names::kErrorControl, "exercise_error", Steps::kFirstQuestionStep, Steps::kLastQuestionStep,
                   kStaffX + kStaffW + 20, kStaffTop + 10);
    clip.place(Names::kPlayControl, "exercise_play", Steps::kOpeningStep, Steps::kOpeningStep, 160, 110);
    // Notes outside the set, shown greyed at the opening step beside the staff.
    double furtherX = kStaffX + kStaffW + 30;
    for (const std::string& further : exercise.furtherClips) {
        std::string note = further.substr(std::string("clip_").size());
        std::string id = "further_" + note;
        drawNote(movie.clip(id, "", 1), note, "#9aa0a8");
        clip.place(further, id, Steps::kOpeningStep, Steps::kOpeningStep, furtherX, noteY(note));
        furtherX += 36;
    }
    clip.place(Names::kScoreText, "exercise_score", Steps::kOpeningStep, Steps::kFinishStep, kWidth - 112, 8);
    const std::string picker = family.con ? Pickers::kConPicker : Pickers::kSinPicker;
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        int step = Steps::kFirstQuestionStep + static_cast<int>(i);
        clip.place(Names::noteClip(note), "note_" + picker + "_" + note, step, step, kNoteX, noteY(note));
    }
    clip.place("fin", "exercise_finish", Steps::kFinishStep, Steps::kFinishStep, 0, 0);
}

}  // namespace

void writeExercises(MovieWriter& movie) {
    writeSharedParts(movie);
    std::set<std::string> pickers;
    for (const ExerciseFamily& family : exerciseFamilies())
        for (const std::string& note : family.notes) {
            std::string picker = family.con ? Pickers::kConPicker : Pickers::kSinPicker;
            if (pickers.insert(picker + note).second) pickerSymbol(movie, picker, note);
        }
    for (const ExerciseClass& exercise : exerciseClasses()) writeExercise(movie, exercise);
}

}  // namespace clave::content
