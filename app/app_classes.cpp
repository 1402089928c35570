#include "app_classes.h"

#include "demo/demo_counter.h"
#include "runtime/class_registry.h"

namespace clave {

void registerAppClasses(ClassRegistry& classes) { classes.add<DemoCounter>("DemoCounter"); }

}  // namespace clave
