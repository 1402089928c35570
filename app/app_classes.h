#pragma once

namespace clave {

class ClassRegistry;

// Every clip class that the program's movie files can name.
void registerAppClasses(ClassRegistry& classes);

}  // namespace clave
