#include "app_classes.h"

#include "demo/demo_counter.h"
#include "platform/device.h"
#include "runtime/class_registry.h"

namespace clave {

void registerAppClasses(ClassRegistry& classes, platform::Device& /*device*/) {
    classes.add<DemoCounter>("DemoCounter");
}

}  // namespace clave
