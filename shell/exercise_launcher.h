#pragma once

#include <string>

#include "runtime/clip.h"
#include "shell/exercise_launcher_names.h"

namespace clave {

// An exercise launcher of the notes section (CLIPNOTASEJER<k>ESP<form>_<id>):
// each click on its open button creates a new exercise of its one exercise
// class and hosts it as its own child until the exercise takes itself off.
class ExerciseLauncher : public Clip, public ExerciseLauncherSteps, public NotesLauncherNames {
public:
    ExerciseLauncher(const ClipInit& init, std::string exerciseClass);

    const std::string& exerciseClass() const { return exerciseClass_; }

private:
    void openExerciseHandler();
    // The symbol named by the data, else the movie's first of the class; none
    // after a debug line.
    const Symbol* exerciseSymbol() const;

    std::string exerciseClass_;
};

// The notes chart launcher (CLIPNOTAS1ESP_7): its open button brings up the
// chart content that its chart shown step places.
class NotesChartLauncher : public Clip, public NotesChartLauncherSteps, public NotesLauncherNames {
public:
    explicit NotesChartLauncher(const ClipInit& init);

private:
    void openChartHandler();
};

class ClassRegistry;
// The eighteen exercise launcher names and the notes chart launcher.
void registerExerciseLaunchers(ClassRegistry& classes);

}  // namespace clave
