#pragma once

namespace clave {

class ClassRegistry;
namespace platform {
class Device;
}

// Every clip class that the program's movie files can name. Classes that
// use the device's services capture `device` in their factories.
void registerAppClasses(ClassRegistry& classes, platform::Device& device);

}  // namespace clave
