/*
 * Walks the app to the notes section once, then gives tests short ways to open, play and predict
 * its exercises. Opening clicks a launcher and takes its top child, and playing builds on that. A
 * missing exercise or control throws, so the test ends at the step that failed.
 */
#include "notes_stage.h"

#include <stdexcept>

#include "exercises/random_note_pickers.h"
#include "runtime/random_source.h"

namespace clave::testing {

NotesStage::NotesStage() {
    toMenu();
    click(std::string(kSection) + "/btn_notas");
    // Drops what the way here logged, so a test reads only its own lines.
    takeLog();
}

NoteReadingExercise* NotesStage::topExercise(const std::string& instance) {
    Clip& holder = launcher(instance);
    if (holder.numChildren() == 0) return nullptr;
    // The cast gives null too when the top child is no exercise.
    return dynamic_cast<NoteReadingExercise*>(holder.childAt(holder.numChildren() - 1));
}

NoteReadingExercise& NotesStage::open(const std::string& instance) {
    click(path(instance) + "/btn_notas_jalar");
    NoteReadingExercise* exercise = topExercise(instance);
    if (exercise == nullptr) throw std::runtime_error(instance + " made no exercise");
    return *exercise;
}

NoteReadingExercise& NotesStage::openAndPlay(const std::string& instance) {
    NoteReadingExercise& exercise = open(instance);
    press(exercise, "btn_play_ej_esp_1");
    takeLog();
    return exercise;
}

void NotesStage::press(NoteReadingExercise& exercise, const std::string& control) {
    DisplayObject* target = exercise.childByName(control);
    if (target == nullptr) throw std::runtime_error("the exercise shows no " + control);
    runtime().stage().click(*target);
}

int NotesStage::nextJump() {
    // Drawing from a copy leaves the runtime's own sequence where it was, so its next draw gives
    // this same step.
    RandomSource copy = runtime().random();
    return randomQuestionStep(copy);
}

}  // namespace clave::testing
