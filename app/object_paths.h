#pragma once

#include <string>

namespace clave {

class DisplayObject;
class Container;

// Paths name display objects from the stage root: instance names joined by
// '/'. "content" names a loader's movie root, and "#N" the child at drawing
// position N (0 is the lowest), for children without a name.
DisplayObject* resolvePath(Container& stageRoot, const std::string& path, std::string& error);
std::string pathOf(const DisplayObject& object);

}  // namespace clave
