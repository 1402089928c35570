/*
 * Plays a tap-along movie from the schedule in its data. Construction reads the schedule and binds
 * its steps; the start button then runs the movie, note steps arm notes, and taps on them add to
 * the score. The stop button goes back to the ready step, which silences the sound and clears the
 * score for a new run.
 */
#include "tap_along_root.h"

#include "runtime/number_text.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace clave {

TapAlongRoot::TapAlongRoot(const ClipInit& init) : Clip(init) {
    onStep(kReadyStep, [this] { readyStep(); });
    onStep(kFirstPlayingStep, [this] {
        arm(childByName(kStopButton), "stopHandler", [this](const ClickEvent&) { stopHandler(); });
    });

    std::string error;
    schedule_ = readNoteSchedule(data(), error);
    // The exit step is the highest in a valid schedule, so this one comparison covers the others
    // too.
    if (schedule_ && schedule_->exitStep > totalSteps())
        error = "/noteSchedule/exitStep: the root has only " + std::to_string(totalSteps()) + " steps";
    if (!error.empty()) {
        schedule_.reset();
        writeDebug((movie() ? movie()->name : className()) + ": unusable note schedule at " + error +
                   "; no tap note will be armed");
        // The ready and first playing steps are already bound, so start and stop still work
        // without a schedule.
        return;
    }
    // The stored schedule is passed, not a local copy, because the step actions keep references to
    // its entries. Replacing or resetting it later would leave them dangling.
    bindScheduleSteps(*schedule_);
}

void TapAlongRoot::bindScheduleSteps(const NoteSchedule& schedule) {
    for (const NoteStep& entry : schedule.noteSteps) onStep(entry.step, [this, &entry] { noteStep(entry); });
    onStep(schedule.endStep, [this] { stop(); });
    onStep(schedule.exitStep, [this] { exitStep(); });
}

void TapAlongRoot::readyStep() {
    stop();
    runtime().mixer().stopAll();
    score_ = 0;
    arm(childByName(kStartButton), "startHandler", [this](const ClickEvent&) { startHandler(); });
}

void TapAlongRoot::noteStep(const NoteStep& entry) {
    // Armed on the note itself, so the object answering is the note tapped.
    for (const std::string& name : entry.notes)
        arm(childByName(name), "noteTapHandler", [this](const ClickEvent& e) { noteTapHandler(*e.currentTarget); });
}

void TapAlongRoot::exitStep() {
    runtime().mixer().stopAll();
    if (Container* h = host()) h->removeChild(this);
}

void TapAlongRoot::startHandler() { playFrom(kFirstPlayingStep); }

void TapAlongRoot::stopHandler() { sendTo(kReadyStep); }

void TapAlongRoot::noteTapHandler(DisplayObject& note) {
    // The schedule can be dereferenced unchecked: only note steps arm this handler, and they are
    // bound only when a schedule exists.
    score_ += schedule_->scoreIncrement;
    if (auto* text = childAs<TextField>(kScoreText)) text->setText(numberText(score_));
    if (note.kind() == Kind::Clip) static_cast<Clip&>(note).sendTo(kHitStep);
    writeDebug("Mouse clicked");
}

}  // namespace clave
