#pragma once

namespace clave {

class HeadlessDriver;
class Runtime;
namespace platform {
class Device;
}

// The driver's "screenshot FILE.png": what the window shows, by the same
// painter, at the size of the area in use (the start-up screens, the layout
// chosen or a movie opened alone), with the device's screens over it, into a
// PNG file.
void addScreenshotCommand(HeadlessDriver& driver, Runtime& runtime, const platform::Device& device);

}  // namespace clave
