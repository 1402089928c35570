// The note-reading exercises of the main movie: one symbol per exercise
// class and menu language, with its note buttons, its note clips on a staff
// and its controls.
#include <set>

#include "exercises/exercise_table.h"
#include "exercises/note_reading_names.h"
#include "grooves.h"
#include "notation.h"
#include "notes_content.h"

namespace clave::content {

namespace {

using Steps = NoteReadingSteps;
using Names = NoteReadingNames;
using Pickers = RandomNotePickerNames;
constexpr int kExerciseSteps = Steps::kRemovalStep;
constexpr int kFirstQuestionStep = Steps::kFirstQuestionStep;
constexpr int kLastQuestionStep = Steps::kLastQuestionStep;
constexpr int kFinishStep = Steps::kFinishStep;
// A sin exercise's note clips only jump after their answer run; a con
// exercise's also time out their entry run, so an unanswered note moves on.
constexpr const char* kSinPicker = Pickers::kSinPicker;
constexpr const char* kConPicker = Pickers::kConPicker;
constexpr int kSinPickerSteps = 20;
constexpr int kConPickerSteps = 50;
static_assert(kSinPickerSteps > Pickers::kJumpStep && kConPickerSteps > Pickers::kTimeOutStep);
constexpr int kErrorClipSteps = 15;
static_assert(kErrorClipSteps > Pickers::kJumpStep);
constexpr int kAnswerRunFirst = Steps::kAnswerRunStep, kAnswerRunLast = Pickers::kJumpStep;
constexpr int kAnswerSoundTicks = 24;  // a second: the piano note rings out
// A con note clip's entry run, until its time-out step.
constexpr int kEntryRunFirst = Steps::kEntryRunStep, kTimeOutStep = Pickers::kTimeOutStep;

constexpr double kWidth = 480, kHeight = 320;
constexpr double kBarH = 34;
// The staff: its top line (F5) at kStaffTop, a half-space of kHalfSpace
// pixels, room above for four ledger lines; the note clips stand at kNoteX.
constexpr Staff kStaff{.x = 16, .top = 114.5, .width = 318, .halfSpace = 6.5};
constexpr double kNoteX = 210;
// Opening step: the further clips beside the staff's middle.
constexpr double kFurtherX = 200, kFurtherPitch = 46;
// The timer of a con exercise, under the staff.
constexpr double kTimerX = 60, kTimerY = 187, kTimerW = 260, kTimerH = 5;
constexpr int kTimerStages = 6;
// The note buttons: a grid of seven by four, in question-step order.
constexpr int kButtonColumns = 7;
constexpr double kButtonX = 8, kButtonY = 194, kButtonW = 62, kButtonH = 28, kButtonPitchX = 66,
                 kButtonPitchY = 31;
// The right-hand column: the error control of the con exercises.
constexpr double kSideX = 352, kSideW = 116;

constexpr const char* kInk = "#1d2230";
constexpr const char* kPaper = "#fbfaf5";
constexpr const char* kBar = "#ece7d8";
constexpr const char* kMuted = "#8a8f9c";
constexpr const char* kRight = "#2f9e62";
constexpr const char* kKeyColor = "#35507a";

std::string pickerSymbol(MovieWriter& movie, const std::string& picker, const std::string& note) {
    std::string id = "note_" + picker + "_" + note;
    bool con = picker == kConPicker;
    ClipWriter& clip = movie.clip(id, picker, con ? kConPickerSteps : kSinPickerSteps);
    drawNote(clip, note, kStaff.halfSpace, StaffNote::Quarter, kInk);
    // The answer run lights the note up and sounds it.
    clip.place("acierto", "answer_light", kAnswerRunFirst, kAnswerRunLast, 0, 0)
        .sound(kAnswerRunFirst, "nota_" + note, kAnswerSoundTicks);
    movie.music("nota_" + note, pianoNote(note, kAnswerSoundTicks));
    // The entry run shows the time left, shrinking towards the time-out.
    if (con) {
        int stageSteps = (kTimeOutStep - kEntryRunFirst) / kTimerStages;
        for (int s = 0; s < kTimerStages; ++s) {
            int from = kEntryRunFirst + s * stageSteps;
            int to = s + 1 == kTimerStages ? kTimeOutStep - 1 : from + stageSteps - 1;
            clip.place("tiempo", "timer_" + std::to_string(s), from, to, kTimerX - kNoteX, kTimerY - kStaff.noteY(note));
        }
    }
    return id;
}

// What every exercise shows whatever its language.
void writeSharedParts(MovieWriter& movie) {
    ClipWriter& light = movie.clip("answer_light", "", 1);
    drawNoteHead(light, kStaff.halfSpace * 1.08, kRight);
    light.label({.x = 14, .y = -30, .text = "\u2713", .size = 22, .color = kRight, .bold = true});
    for (int s = 0; s < kTimerStages; ++s) {
        double left = kTimerW * (kTimerStages - s) / kTimerStages;
        movie.clip("timer_" + std::to_string(s), "", 1)
            .shape(RoundRect{0, 0, kTimerW, kTimerH, kTimerH / 2, kBar})
            .shape(RoundRect{0, 0, left, kTimerH, kTimerH / 2, s + 2 < kTimerStages ? "#e0a030" : "#d9534f"});
    }
    movie.button("exercise_close", std::vector<Drawing>{RoundRect{0, 0, 34, 28, 8, kBackColor}},
                 {{.x = 17, .y = 6, .text = "\u2715", .size = 15, .color = "#ffffff", .align = Align::Center}});
    movie.text("exercise_score", 40, 24, 18, "0");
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
    controlSymbol(movie, "exercise_play" + tail, 200, 44, kLinkColor, words.play, 18);
    movie.clip("exercise_finish" + tail, "", 1)
        .shape(RoundRect{90, 210, 300, 80, 16, kRight, {"#ffffff", 3}})
        .label({.x = 240, .y = 232, .text = "\u266B  " + words.finish, .size = 28, .color = "#ffffff",
                .align = Align::Center, .bold = true});
    // The error control of the con exercises: its button skips the note.
    movie.button("error_skip" + tail, std::vector<Drawing>{RoundRect{0, 0, kSideW, 32, 8, kBackColor}},
                 {{.x = kSideW / 2, .y = 8, .text = words.skip, .size = 14, .color = "#ffffff",
                   .align = Align::Center}});
    movie.clip("exercise_error" + tail, Pickers::kErrorClip, kErrorClipSteps)
        .place(Pickers::kErrorButton, "error_skip" + tail, 1, kErrorClipSteps, 0, 0);
    std::set<std::string> keys;
    for (const ExerciseFamily& family : exerciseFamilies())
        for (const std::string& note : family.notes)
            if (keys.insert(note).second)
                movie.button("key_" + note + tail, std::vector<Drawing>{RoundRect{0, 0, kButtonW, kButtonH, 6, kKeyColor}},
                             {{.x = kButtonW / 2, .y = 6, .text = noteCaption(note, texts), .size = 15,
                               .color = "#ffffff", .align = Align::Center}});
}

// "Contrarreloj · Nivel 2": the kind and level the launcher lists it under.
std::string titleOf(const ExerciseClass& exercise, const MenuTexts& texts) {
    const NotesTexts& words = texts.notesTexts;
    char level = exercise.className[std::string("vesk_ej_esp_con").size()];
    return (exercise.family->con ? words.timed : words.untimed) + " \u00B7 " + words.level + " " + level;
}

void writeExercise(MovieWriter& movie, const ExerciseClass& exercise, const MenuTexts& texts) {
    const ExerciseFamily& family = *exercise.family;
    const NotesTexts& words = texts.notesTexts;
    const std::string tail = "_" + texts.suffix;
    ClipWriter& clip = movie.clip(exerciseSymbolId(exercise.className, texts), exercise.className, kExerciseSteps);
    clip.shape(Rect{0, 0, kWidth, kHeight, kPaper})
        .shape(Rect{0, 0, kWidth, kBarH, kBar})
        .label({.x = 14, .y = 8, .text = titleOf(exercise, texts), .size = 16, .color = kInk, .bold = true})
        .label({.x = 384, .y = 10, .text = words.score, .size = 13, .color = kMuted, .align = Align::Right});
    drawStaff(clip, kStaff, kInk);

    // Note buttons stay from the first question on; a note clip is shown at
    // its own question step only, so a question left behind takes its clip's
    // runs with it.
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        auto column = static_cast<double>(i % kButtonColumns), row = static_cast<double>(i / kButtonColumns);
        clip.place(Names::noteButton(note), "key_" + note + tail, kFirstQuestionStep, kLastQuestionStep,
                   kButtonX + kButtonPitchX * column, kButtonY + kButtonPitchY * row);
    }
    clip.place(Names::kCloseButton, "exercise_close", Steps::kOpeningStep, kFinishStep, kWidth - 40, 3);
    if (family.con)
        clip.place(Names::kErrorControl, "exercise_error" + tail, kFirstQuestionStep, kLastQuestionStep, kSideX,
                   kStaff.top + 6);
    clip.place(Names::kPlayControl, "exercise_play" + tail, Steps::kOpeningStep, Steps::kOpeningStep,
               (kWidth - 200) / 2, 258);
    clip.place("consigna", "exercise_hint_" + std::string(family.con ? "con" : "sin") + tail, Steps::kOpeningStep,
               Steps::kOpeningStep, 0, 0);
    // Notes outside the set, shown greyed at the opening step beside the staff.
    double furtherX = kFurtherX;
    for (const std::string& further : exercise.furtherClips) {
        std::string note = further.substr(std::string("clip_").size());
        std::string id = "further_" + note;
        drawNote(movie.clip(id, "", 1), note, kStaff.halfSpace, StaffNote::Quarter, "#b9bcc4");
        clip.place(further, id, Steps::kOpeningStep, Steps::kOpeningStep, furtherX, kStaff.noteY(note));
        furtherX += kFurtherPitch;
    }
    clip.place(Names::kScoreText, "exercise_score", Steps::kOpeningStep, kFinishStep, 392, 6);
    const std::string picker = family.con ? kConPicker : kSinPicker;
    for (std::size_t i = 0; i < family.notes.size(); ++i) {
        const std::string& note = family.notes[i];
        int step = kFirstQuestionStep + static_cast<int>(i);
        clip.place(Names::noteClip(note), "note_" + picker + "_" + note, step, step, kNoteX, kStaff.noteY(note));
    }
    clip.place("fin", "exercise_finish" + tail, kFinishStep, kFinishStep, 0, 0);
}

// What the opening step says, under the staff.
void writeHints(MovieWriter& movie, const MenuTexts& texts) {
    const NotesTexts& words = texts.notesTexts;
    for (bool con : {true, false}) {
        ClipWriter& hint = movie.clip("exercise_hint_" + std::string(con ? "con" : "sin") + "_" + texts.suffix, "", 1);
        hint.label({.x = kWidth / 2, .y = 196, .text = words.readNote, .size = 16, .color = kInk, .align = Align::Center});
        if (con)
            hint.label({.x = kWidth / 2, .y = 222, .text = words.timedHint, .size = 14, .color = kMuted,
                        .align = Align::Center});
    }
}

}  // namespace

void writeExercises(MovieWriter& movie) {
    writeSharedParts(movie);
    for (const MenuTexts& texts : menuTexts()) {
        writeLanguageParts(movie, texts);
        writeHints(movie, texts);
        for (const ExerciseClass& exercise : exerciseClasses()) writeExercise(movie, exercise, texts);
    }
}

}  // namespace clave::content
