#pragma once

#include "exercises/exercise_table.h"
#include "exercises/note_reading_names.h"
#include "runtime/clip.h"

namespace clave {

// A note-reading exercise: rests at its opening step until its play control
// is pressed, then asks one note of its set per question step, scores every
// press on an armed note button and finishes once the score passes 99. The
// pressed note's clip moves it on to the next question (a random note picker).
// The eighteen exercise classes are this one class over their family's data.
class NoteReadingExercise : public Clip, public NoteReadingSteps, public NoteReadingNames {
public:
    static constexpr double kScoreIncrement = 1;
    static constexpr double kFinishAbove = 99;

    NoteReadingExercise(const ClipInit& init, const ExerciseFamily& family);

    const ExerciseFamily& family() const { return family_; }
    double score() const { return score_; }

private:
    void openingStep();
    void questionStep(const std::string& note);
    void finishStep();
    void removalStep();

    void playExerciseHandler();
    void closeExerciseHandler();
    void notePressHandler(const std::string& note);

    void sendHost(int step);

    const ExerciseFamily& family_;
    double score_ = 0;  // set by the opening step, before any note button is armed
};

class ClassRegistry;
// Registers the eighteen exercise class names and the random note pickers.
void registerExerciseClasses(ClassRegistry& classes);

}  // namespace clave
