#pragma once

#include <optional>

#include "lessons/note_schedule.h"
#include "lessons/tap_along_names.h"
#include "runtime/clip.h"

namespace clave {

// The root clip of every lesson and rhythm movie: rests at its ready step,
// plays a run from its start button, arms each tap note at its note step,
// scores every hit and stops at its end step. What tells two movies apart is
// the note schedule that comes with the movie file.
class TapAlongRoot : public Clip, public TapAlongSteps, public TapAlongNames {
public:
    explicit TapAlongRoot(const ClipInit& init);

    // None when the movie's schedule is unusable; the root then arms no tap note.
    const std::optional<NoteSchedule>& schedule() const { return schedule_; }
    double score() const { return score_; }

private:
    void bindScheduleSteps(const NoteSchedule& schedule);
    void readyStep();
    void noteStep(const NoteStep& entry);
    void exitStep();

    void startHandler();
    void stopHandler();
    void noteTapHandler(DisplayObject& note);

    std::optional<NoteSchedule> schedule_;
    double score_ = 0;  // set to 0 by the ready step, before any tap note can be armed
};

}  // namespace clave
