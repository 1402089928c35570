#include "exercise_launcher.h"

#include "runtime/class_registry.h"
#include "runtime/movie_library.h"
#include "runtime/runtime.h"
#include "shell/exercise_launcher_names.h"
#include "shell/section_menu.h"

namespace clave {

namespace {
void sendHostThenSelf(Clip& launcher, int hostStep, int ownStep) {
    if (auto* section = dynamic_cast<Clip*>(launcher.host())) section->sendTo(hostStep);
    launcher.sendTo(ownStep);
}
}  // namespace

ExerciseLauncher::ExerciseLauncher(const ClipInit& init, std::string exerciseClass)
    : Clip(init), exerciseClass_(std::move(exerciseClass)) {
    onStep(kIdleStep, [this] {
        stop();
        arm(childByName(kOpenButton), "openExerciseHandler",
            [this](const ClickEvent&) { openExerciseHandler(); });
    });
}

void ExerciseLauncher::openExerciseHandler() {
    // The exercise is made from the main movie's symbol of its class, as the
    // layout would make a placed clip.
    const Symbol* symbol = movie()->findClass(exerciseClass_);
    if (symbol == nullptr) {
        writeDebug(className() + ": the movie has no symbol of class " + exerciseClass_);
    } else if (auto exercise = runtime().movies().make(movie(), *symbol, movieInstance())) {
        addChild(exercise);
        if (auto* clip = dynamic_cast<Clip*>(exercise.get())) clip->enter();
    }
    sendHostThenSelf(*this, NotesSection::kContentShownStep, kExerciseShownStep);
}

NotesChartLauncher::NotesChartLauncher(const ClipInit& init) : Clip(init) {
    onStep(kIdleStep, [this] {
        stop();
        arm(childByName(kOpenButton), "openChartHandler", [this](const ClickEvent&) { openChartHandler(); });
    });
}

void NotesChartLauncher::openChartHandler() {
    sendHostThenSelf(*this, NotesSection::kContentShownStep, kChartShownStep);
}

void registerExerciseLaunchers(ClassRegistry& classes) {
    for (const ExerciseLauncherName& name : exerciseLauncherNames()) {
        std::string exercise = name.exerciseClass();
        classes.add(name.className(),
                    [exercise](const ClipInit& init) { return std::make_shared<ExerciseLauncher>(init, exercise); });
    }
    classes.add<NotesChartLauncher>(NotesLauncherNames::kChartLauncherClass);
}

}  // namespace clave
