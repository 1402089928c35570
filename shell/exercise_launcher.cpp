/*
 * Launcher clips that wait on an idle step until their button is clicked, then move their host and
 * themselves to the steps that show the content. The exercise launcher first finds a symbol, makes
 * a clip from it and adds it as a child; the chart launcher only changes steps. Registration ties
 * each launcher class name to the exercise class it opens.
 */
#include "exercise_launcher.h"

#include "runtime/class_registry.h"
#include "runtime/movie_library.h"
#include "runtime/runtime.h"
#include "shell/exercise_launcher_names.h"
#include "shell/section_menu.h"

namespace clave {

namespace {
// A host that is not a clip is passed over, and the launcher still goes to its own step.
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
    // The exercise is made from a symbol of the main movie, as the layout
    // would make a placed clip; without one the steps still follow the click.
    if (const Symbol* symbol = exerciseSymbol()) {
        // Making may yield nothing, and then only the steps change. The child is added before it
        // is entered, so it already has its host by then.
        if (auto exercise = runtime().movies().make(movie(), *symbol, movieInstance())) {
            addChild(exercise);
            if (auto* clip = dynamic_cast<Clip*>(exercise.get())) clip->enter();
        }
    }
    sendHostThenSelf(*this, NotesSection::kContentShownStep, kExerciseShownStep);
}

// Without the data key the symbol is looked up by class. A key that is present but unusable gives
// null and a debug line, with no fallback to the class.
const Symbol* ExerciseLauncher::exerciseSymbol() const {
    auto named = data().find(kExerciseSymbolKey);
    if (named == data().end()) {
        const Symbol* symbol = movie()->findClass(exerciseClass_);
        if (symbol == nullptr) writeDebug(className() + ": the movie has no symbol of class " + exerciseClass_);
        return symbol;
    }
    const Symbol* symbol = named->is_string() ? movie()->find(named->get<std::string>()) : nullptr;
    // A value that is not a string also ends here as a null symbol, and dump() can still print it.
    if (symbol == nullptr || symbol->kind != Symbol::Kind::Clip || symbol->className != exerciseClass_) {
        writeDebug(className() + ": data." + kExerciseSymbolKey + " " + named->dump() + " is not a symbol of class " +
                   exerciseClass_);
        return nullptr;
    }
    return symbol;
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
        // Captured by value below, because the factory is called after this loop's string is gone.
        std::string exercise = name.exerciseClass();
        classes.add(name.className(),
                    [exercise](const ClipInit& init) { return std::make_shared<ExerciseLauncher>(init, exercise); });
    }
    classes.add<NotesChartLauncher>(NotesLauncherNames::kChartLauncherClass);
}

}  // namespace clave
