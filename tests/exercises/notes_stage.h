#pragma once

#include <string>

#include "exercises/note_reading_exercise.h"
#include "shell/exercise_launcher.h"
#include "tests/shell/shell_stage.h"

namespace clave::testing {

// The real main movie at its phone menu in Spanish with the notes section
// open at its list step.
class NotesStage : public ShellStage {
public:
    static constexpr const char* kSection = "movie/content/main/content/menu/notas";

    NotesStage();

    Clip& section() { return clip(kSection); }
    // A launcher of the section by its instance name ("ejer1con", "tabla").
    Clip& launcher(const std::string& instance) { return clip(path(instance)); }
    std::string path(const std::string& instance) const { return std::string(kSection) + "/" + instance; }
    // Clicks the launcher's open button and returns the new exercise.
    NoteReadingExercise& open(const std::string& instance);
    // The launcher's top child as an exercise, or none.
    NoteReadingExercise* topExercise(const std::string& instance);
    // Opens an exercise and presses its play control; the log is cleared.
    NoteReadingExercise& openAndPlay(const std::string& instance);
    // A click on a control of an exercise.
    void press(NoteReadingExercise& exercise, const std::string& control);
    // The question step that the next random note jump will pick.
    int nextJump();
};

}  // namespace clave::testing
