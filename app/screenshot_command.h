#pragma once

namespace clave {

class HeadlessDriver;
class Runtime;

// The driver's "screenshot FILE.png": the stage drawn as the window shows it,
// by the same painter, at the stage's own size, into a PNG file.
void addScreenshotCommand(HeadlessDriver& driver, Runtime& runtime);

}  // namespace clave
