#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "block_pool.h"
#include "clip.h"

namespace clave {

// Makes the clip of a class named in a movie file. The classes live in the
// program; movie files only name them. A symbol without a class is a plain Clip.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>(const ClipInit&)>;

    void add(const std::string& className, Factory factory);
    template <class T>
    void add(const std::string& className) {
        add(className, [](const ClipInit& init) { return std::allocate_shared<T>(PooledAllocator<T>{}, init); });
    }

    bool has(std::string_view className) const;
    std::shared_ptr<Clip> make(const ClipInit& init) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace clave
