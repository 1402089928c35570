#pragma once

#include <string>

#include "shell/exercise_launcher_names.h"

// The steps, class names and instance names that the note-reading exercises
// rely on, shared with the content tool, which lays the exercises out.
namespace clave {

// The steps of a note-reading exercise and those it sends its host and its
// note clips to.
struct NoteReadingSteps {
    static constexpr int kOpeningStep = 1;
    // One question step per note of the set, in the set's order.
    static constexpr int kFirstQuestionStep = 2;
    static constexpr int kLastQuestionStep = 29;
    static constexpr int kFinishStep = 50;
    static constexpr int kRemovalStep = 55;
    // Of the host, the exercise launcher.
    static constexpr int kHostIdleStep = ExerciseLauncherSteps::kIdleStep;
    static constexpr int kHostRunningStep = ExerciseLauncherSteps::kExerciseRunningStep;
    // Of a note clip: the answer run after a right press, and the entry run
    // of a con exercise's question.
    static constexpr int kAnswerRunStep = 2;
    static constexpr int kEntryRunStep = 11;
};

// The controls an exercise arms and the texts it writes.
struct NoteReadingNames {
    static constexpr const char* kPlayControl = "btn_play_ej_esp_1";
    static constexpr const char* kCloseButton = "btn_cerrar_ej";
    static constexpr const char* kErrorControl = "btn_error_ej_esp_1";  // con exercises only
    static constexpr const char* kScoreText = "score_txt";

    static std::string noteButton(const std::string& note) { return "btn_" + note; }
    static std::string noteClip(const std::string& note) { return "clip_" + note; }
};

// The random note pickers, the classes of the note clips and the error clip.
struct RandomNotePickerNames {
    static constexpr const char* kSinPicker = "A4_431";
    static constexpr const char* kConPicker = "A4copy_316";
    static constexpr const char* kErrorClip = "CLIPERRORSIN_384";
    static constexpr const char* kErrorButton = "btn_play";  // on the error clip

    // Every picker jumps at this step, the end of a note clip's answer run.
    static constexpr int kJumpStep = 10;
    // A con note clip's entry run times out here with a jump of its own.
    static constexpr int kTimeOutStep = 47;
    // A press on the error clip's button plays it on from here to its jump.
    static constexpr int kErrorRunStep = 5;
};

}  // namespace clave
