#pragma once

namespace clave {

class ClassRegistry;
namespace platform {
class Device;
}

// The start-up movie's and the main movie's clip classes. The start-up root
// and the menu clip reach the ad, consent and store services through `device`.
void registerShellClasses(ClassRegistry& classes, platform::Device& device);

}  // namespace clave
