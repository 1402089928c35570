/*
 * Fills one registry with the program's clip classes: the demo counter directly, the others
 * through each area's own function, with the device passed on to the shell's alone.
 */
#include "app_classes.h"

#include "demo/demo_counter.h"
#include "exercises/note_reading_exercise.h"
#include "lessons/lesson_classes.h"
#include "platform/device.h"
#include "runtime/class_registry.h"
#include "shell/shell_classes.h"

namespace clave {

void registerAppClasses(ClassRegistry& classes, platform::Device& device) {
    classes.add<DemoCounter>(DemoCounterNames::kClass);
    registerLessonClasses(classes);
    registerShellClasses(classes, device);
    registerExerciseClasses(classes);
}

}  // namespace clave
