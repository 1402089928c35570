#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_driver.h"
#include "platform/device.h"
#include "runtime/runtime.h"

namespace clave::testing {

// The app as `clave --headless` runs it, in-process: the real movie files,
// the simulated device of a profile, the loader "movie" on the stage and the
// driver with the device's commands. The driver's output and the debug lines
// (as "debug: <line>") go to `out`, its errors to `err`.
class AppSession {
public:
    AppSession(const platform::DeviceProfile& profile, std::uint64_t seed, std::ostream& out, std::ostream& err,
               const std::string& movie = "inicio");
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Starts the app again on the same runtime: a new device of `profile`,
    // the random source seeded again, the log emptied and `movie` loading in
    // a new loader "movie". Only the movie files read so far are kept, so
    // the main movie is not read again.
    void restart(const platform::DeviceProfile& profile, std::uint64_t seed, const std::string& movie = "inicio");

    // The debug lines written since the last call.
    std::vector<std::string> takeDebugLines() { return std::exchange(debugLines_, {}); }

    Runtime& runtime() { return *runtime_; }
    platform::Device& device() { return *device_; }
    HeadlessDriver& driver() { return *driver_; }

private:
    void start(const platform::DeviceProfile& profile, const std::string& movie);
    void stop();

    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<platform::Device> device_;
    std::unique_ptr<HeadlessDriver> driver_;
    std::vector<std::string> debugLines_;
};

}  // namespace clave::testing
