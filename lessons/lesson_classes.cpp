#include "lesson_classes.h"

#include "lessons/pause_control.h"
#include "lessons/tap_along_root.h"
#include "lessons/tap_note.h"
#include "runtime/class_registry.h"

namespace clave {

void registerLessonClasses(ClassRegistry& classes) {
    classes.add<TapAlongRoot>("TapAlongRoot");
    classes.add<CLIPPARAR_PLAY_16>("CLIPPARAR_PLAY_16");
    classes.add<TapNote>("TapNote");
}

}  // namespace clave
