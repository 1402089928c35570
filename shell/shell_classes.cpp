#include "shell_classes.h"

#include "runtime/class_registry.h"
#include "shell/exercise_launcher.h"
#include "shell/main_root.h"
#include "shell/menu_clip.h"
#include "shell/movie_launcher.h"
#include "shell/notes_chart.h"
#include "shell/panels.h"
#include "shell/section_menu.h"
#include "shell/startup_root.h"

namespace clave {

void registerShellClasses(ClassRegistry& classes, platform::Device& device) {
    classes.add(StartupRootNames::kClass,
                [&device](const ClipInit& init) { return std::make_shared<StartupRoot>(init, device); });
    classes.add<MainRoot>(MainRootNames::kClass);
    classes.add(SectionNames::kMenuClass,
                [&device](const ClipInit& init) { return std::make_shared<MenuClip>(init, device); });
    classes.add(SectionNames::kLessonsClass,
                [](const ClipInit& init) { return std::make_shared<MovieSection>(init, MovieSection::Kind::Lessons); });
    classes.add(SectionNames::kRhythmClass,
                [](const ClipInit& init) { return std::make_shared<MovieSection>(init, MovieSection::Kind::Rhythm); });
    classes.add<NotesSection>(SectionNames::kNotesClass);
    registerMovieLaunchers(classes);
    registerExerciseLaunchers(classes);
    classes.add<CLIPNOTASESP1_10>(NotesChartNames::kClass);
    classes.add<CLIPSNOTASESP_8>(NotesPagerNames::kClass);
    classes.add<InstructionsPanel>(InstructionsPanelNames::kClass);
    classes.add<FirstMoreAppsPanel>(FirstMoreAppsPanelNames::kClass);
    classes.add<SecondMoreAppsPanel>(SecondMoreAppsPanelNames::kClass);
}

}  // namespace clave
