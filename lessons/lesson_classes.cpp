/*
 * Ties the class names used by lesson and rhythm movies to the clip types that a registry creates
 * for them.
 */
#include "lesson_classes.h"

#include "lessons/pause_control.h"
#include "lessons/tap_along_root.h"
#include "lessons/tap_note.h"
#include "runtime/class_registry.h"

namespace clave {

void registerLessonClasses(ClassRegistry& classes) {
    classes.add<TapAlongRoot>(TapAlongNames::kRootClass);
    classes.add<CLIPPARAR_PLAY_16>(PauseControlNames::kClass);
    classes.add<TapNote>(TapAlongNames::kNoteClass);
}

}  // namespace clave
