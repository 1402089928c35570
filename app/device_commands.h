#pragma once

namespace clave {

class HeadlessDriver;
namespace platform {
class Device;
}

// The driver's commands for the simulated device: "consent yes|no",
// "interstitial close" and "ads".
void addDeviceCommands(HeadlessDriver& driver, platform::Device& device);

}  // namespace clave
