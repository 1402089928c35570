#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/app_classes.h"
#include "platform/device.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

// A fresh runtime with the app's classes whose content folder holds one
// movie, "m", made of the fuzzer's input.
class OneMovieRuntime {
public:
    OneMovieRuntime(const std::uint8_t* data, std::size_t size)
        : runtime(optionsFor(data, size)), device(std::make_unique<clave::platform::Device>(runtime)) {
        clave::registerAppClasses(runtime.classes(), *device);
    }

    clave::Runtime runtime;
    // Reset after the clips whose handlers reach its services are gone.
    std::unique_ptr<clave::platform::Device> device;

private:
    static clave::RuntimeOptions optionsFor(const std::uint8_t* data, std::size_t size) {
        auto files = std::make_unique<clave::MemoryMovieSource>();
        files->put("m", std::string(reinterpret_cast<const char*>(data), size));
        clave::RuntimeOptions options;
        options.movies = std::move(files);
        return options;
    }
};
