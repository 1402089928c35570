/*
 * Runs one exercise as a set of step actions over the data of its family. The opening step arms
 * the play and close controls, play leads to the first question, and each question step arms the
 * button of its own note. A press adds to the score and starts the note's clip, whose picker later
 * sends the exercise to another question, until the score ends the round. The host is told to
 * change step when the exercise starts and when it closes.
 */
#include "note_reading_exercise.h"

#include "exercises/random_note_pickers.h"
#include "runtime/class_registry.h"
#include "runtime/number_text.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace clave {

// The family is held by reference and must outlive the exercise. Index 0 is bound to step 2 and
// index 27 to step 29, which matches kLastQuestionStep only while a set holds 28 notes.
NoteReadingExercise::NoteReadingExercise(const ClipInit& init, const ExerciseFamily& family)
    : Clip(init), family_(family) {
    onStep(kOpeningStep, [this] { openingStep(); });
    for (std::size_t i = 0; i < family_.notes.size(); ++i) {
        const std::string& note = family_.notes[i];
        // The captured reference reaches the string in the family's own list, so it outlives this
        // pass of the loop.
        onStep(kFirstQuestionStep + static_cast<int>(i), [this, &note] { questionStep(note); });
    }
    onStep(kFinishStep, [this] { finishStep(); });
    onStep(kRemovalStep, [this] { removalStep(); });
}

void NoteReadingExercise::openingStep() {
    stop();
    arm(childByName(kCloseButton), "closeExerciseHandler", [this](const ClickEvent&) { closeExerciseHandler(); });
    score_ = 0;
    arm(childByName(kPlayControl), "playExerciseHandler", [this](const ClickEvent&) { playExerciseHandler(); });
}

void NoteReadingExercise::questionStep(const std::string& note) {
    if (family_.con)
        if (auto* clip = childAs<Clip>(noteClip(note))) clip->playFrom(kEntryRunStep);
    // The family's strings live for the whole run, so the name can be the
    // handler's identity.
    const std::string& handler = family_.handlerName(note);
    arm(childByName(noteButton(note)), handler, [this, &note](const ClickEvent&) { notePressHandler(note); });
    if (!family_.ownHandlerNames.contains(note)) writeDebug("Mouse clicked");
}

void NoteReadingExercise::finishStep() {
    stop();
    runtime().mixer().stopAll();
}

void NoteReadingExercise::removalStep() {
    if (Container* launcher = host()) launcher->removeChild(this);
}

// With no host, or a host that is not a clip, nothing is sent and the exercise still makes its own
// move.
void NoteReadingExercise::sendHost(int step) {
    if (auto* launcher = dynamic_cast<Clip*>(host())) launcher->sendTo(step);
}

void NoteReadingExercise::playExerciseHandler() {
    sendHost(kHostRunningStep);
    sendTo(kFirstQuestionStep);
}

void NoteReadingExercise::closeExerciseHandler() {
    sendHost(kHostIdleStep);
    sendTo(kRemovalStep);
}

void NoteReadingExercise::notePressHandler(const std::string& note) {
    score_ += kScoreIncrement;
    if (auto* text = childAs<TextField>(kScoreText)) text->setText(numberText(score_));
    // Where the layout does not show the note's clip there is no answer run
    // to start: the press still scores, and the exercise stays where it is.
    if (auto* clip = childAs<Clip>(noteClip(note))) clip->playFrom(kAnswerRunStep);
    // The limit is checked after the point is added: the 99th press gives 99 and play goes on, the
    // 100th gives 100 and ends the round. The check comes last, so the final press still updates
    // the score text and starts its clip.
    if (score_ > kFinishAbove) sendTo(kFinishStep);
}

void registerExerciseClasses(ClassRegistry& classes) {
    for (const ExerciseClass& exercise : exerciseClasses()) {
        const ExerciseFamily* family = exercise.family;
        // The family pointer is captured by value because the creator runs long after this loop
        // has ended.
        classes.add(exercise.className, [family](const ClipInit& init) {
            return std::make_shared<NoteReadingExercise>(init, *family);
        });
    }
    registerRandomNotePickers(classes);
}

}  // namespace clave
