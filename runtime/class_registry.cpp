/*
 * Maps class names to clip factories; an empty name needs no entry, so has accepts it and make
 * builds a plain Clip.
 */
#include "class_registry.h"

#include <stdexcept>

namespace clave {

void ClassRegistry::add(const std::string& className, Factory factory) {
    if (className.empty()) throw std::invalid_argument("a class needs a name");
    // Adding a name again replaces its factory.
    factories_[className] = std::move(factory);
}

bool ClassRegistry::has(std::string_view className) const {
    return className.empty() || factories_.contains(className);
}

std::shared_ptr<Clip> ClassRegistry::make(const ClipInit& init) const {
    const std::string& name = init.symbol->className;
    if (name.empty()) return std::allocate_shared<Clip>(PooledAllocator<Clip>{}, init);
    auto it = factories_.find(name);
    // Null tells the caller that the class is unknown.
    if (it == factories_.end()) return nullptr;
    return it->second(init);
}

}  // namespace clave
