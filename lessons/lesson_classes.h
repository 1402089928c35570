#pragma once

namespace clave {

class ClassRegistry;

// The clip classes of the lesson and rhythm movies.
void registerLessonClasses(ClassRegistry& classes);

}  // namespace clave
