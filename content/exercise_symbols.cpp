// The note-reading exercises of the main movie: one symbol per exercise
// class, with its note buttons, its note clips on a staff and its controls.
#include <set>

#include "exercises/exercise_table.h"
#include "notes_content.h"

namespace clave::content {

namespace {

constexpr int kExerciseSteps = 55;
constexpr int kFirstQuestionStep = 2;
constexpr int kLastQuestionStep = 29;
constexpr int kFinishStep = 50;
// A sin exercise's note clips only jump after their answer run; a con
// exercise's also time out their entry run, so an unanswered note moves on.
constexpr const char* kSinPicker = "A4_431";
constexpr const char* kConPicker = "A4copy_316";
constexpr int kSinPickerSteps = 20;
constexpr int kConPickerSteps = 50;
constexpr int kErrorClipSteps = 15;
constexpr int kAnswerRunFirst = 2, kAnswerRunLast = 10;
constexpr int kAnswerSoundTicks = 8;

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
    bool con = picker == kConPicker;
    ClipWriter& clip = movie.clip(id, picker, con ? kConPickerSteps : kSinPickerSteps);
    drawNote(clip, note, kInk);
    // The answer run lights the note up and sounds it.
    clip.place("acierto", "answer_light", kAnswerRunFirst, kAnswerRunLast, -4, -kHalfSpace - 4)
        .sound(kAnswerRunFirst, "nota_" + note, kAnswerSoundTicks);
    return id;
}

// What every exercise shows whatever its language.
void writeSharedParts(MovieWriter& movie) {
    movie.clip("answer_light", "", 1).shape({0, 0, 22, 2 * kHalfSpace + 8, "#3aa070"});
    movie.button("exercise_close", {{0, 0, 40, 28, kBackColor}}, {{13, 6, "\u2715", 14, "#ffffff"}});
    movie.text("exercise_score", 60, 24, 16, "0");
    std::set<std::string> pickers;
    for (const ExerciseFamily& family : exerciseFamilies())
        for (const std::string& note : family.notes) {
            std::string picker = family.con ? kConPicker : kSinPicker;
            if (pickers.insert(picker + note).second) pickerSymbol(movie, picker, note);
        }
}

// The controls with words on them, in one language.
void writeLanguageParts(MovieWriter& movie, const MenuTexts& texts) {
    const NotesTexts& words = texts.notesTexts;
    const std::string tail = "_" + texts.suffix;
    controlSymbol(movie, "exercise_play" + tail, 160, 48, kButtonColor, words.play, 18);
    movie.clip("exercise_finish" + tail, "", 1)
        .shape({140, 90, 200, 60, kLinkColor})
        .label({170, 106, words.finish, 20, "#ffffff"});
    // The error control of the con exercises: its button skips the note.
    movie.button("error_skip" + tail, {{0, 0, 70, 28, kBackColor}}, {{8, 7, words.skip, 12, "#ffffff"}});
    movie.clip("exercise_error" + tail, "CLIPERRORSIN_384", kErrorClipSteps)
        .place("btn_play", "error_skip" + tail, 1, kErrorClipSteps, 0, 0);
    std::set<std::string> keys;
    for (const ExerciseFamily& family : exerciseFamilies())
        for (const std::string& note : family.notes)
            if (keys.insert(note).second)
                movie.button("key_" + note + tail, {{0, 0, kButtonW, kButtonH, kButtonColor}},
                             {{8, 8, noteCaption(note, texts), 14, "#ffffff"}});
}

void writeExercise(MovieWriter& movie, const ExerciseClass& exercise, const MenuTexts& texts) {
    const ExerciseFamily& family = *exercise.family;
    const std::string tail = "_" + texts.suffix;
    ClipWriter& clip = movie.clip(exerciseSymbolId(exercise.className, texts), exercise.className, kExerciseSteps);
    clip.shape({0, 0, kWidth, kHeight, kPaper});
    for (int line = 0; line < 5; ++line) clip.shape({kStaffX, kStaffTop + 2 * kHalfSpace * line, kStaffW, 1, kInk});
    clip.label({kStaffX + 4, kStaffTop - 8, "\U0001D11E", 40, kInk});

    // Note buttons stay from the first question on; a note clip is shown at
    // its own question step only, so a question left behind takes its clip's
    // runs with it.
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        std::string button = "key_" + note + tail;
        auto column = static_cast<double>(i % kButtonColumns), row = static_cast<double>(i / kButtonColumns);
        clip.place("btn_" + note, button, kFirstQuestionStep, kLastQuestionStep, kButtonX + kButtonPitchX * column,
                   kButtonY + kButtonPitchY * row);
    }
    clip.place("btn_cerrar_ej", "exercise_close", 1, kFinishStep, kWidth - 46, 6);
    if (family.con)
        clip.place("btn_error_ej_esp_1", "exercise_error" + tail, kFirstQuestionStep, kLastQuestionStep, kStaffX + kStaffW + 20,
                   kStaffTop + 10);
    clip.place("btn_play_ej_esp_1", "exercise_play" + tail, 1, 1, 160, 110);
    // Notes outside the set, shown greyed at the opening step beside the staff.
    double furtherX = kStaffX + kStaffW + 30;
    for (const std::string& further : exercise.furtherClips) {
        std::string note = further.substr(std::string("clip_").size());
        std::string id = "further_" + note;
        drawNote(movie.clip(id, "", 1), note, "#9aa0a8");
        clip.place(further, id, 1, 1, furtherX, noteY(note));
        furtherX += 36;
    }
    clip.place("score_txt", "exercise_score", 1, kFinishStep, kWidth - 112, 8);
    const std::string picker = family.con ? kConPicker : kSinPicker;
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        int step = kFirstQuestionStep + static_cast<int>(i);
        clip.place("clip_" + note, "note_" + picker + "_" + note, step, step, kNoteX, noteY(note));
    }
    clip.place("fin", "exercise_finish" + tail, kFinishStep, kFinishStep, 0, 0);
}

}  // namespace

void writeExercises(MovieWriter& movie) {
    writeSharedParts(movie);
    for (const MenuTexts& texts : menuTexts()) {
        writeLanguageParts(movie, texts);
        for (const ExerciseClass& exercise : exerciseClasses()) writeExercise(movie, exercise, texts);
    }
}

}  // namespace clave::content
