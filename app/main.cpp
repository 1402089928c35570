#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app_classes.h"
#include "device_commands.h"
#include "headless_driver.h"
#include "platform/device.h"
#include "printing_url_opener.h"
#include "screenshot_command.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "window/window_app.h"

#ifndef CLAVE_MOVIES_DIR
#define CLAVE_MOVIES_DIR "movies"
#endif

namespace {

constexpr const char* kStartupMovie = "inicio";

const char* const kUsage =
    "usage: clave [--seed N] [--movie NAME] [--movies DIR] [--device SETTINGS]\n"
    "       clave --headless [--script FILE] [--echo] [--seed N] [--movie NAME] [--movies DIR] [--device SETTINGS]\n"
    "  without --headless the app runs in a window\n"
    "  --headless      drive the stage from commands, without a window\n"
    "  --script FILE   read the commands from FILE and stop with status 2 at the first bad line\n"
    "  --seed N        seed the random source with N (default 1)\n"
    "  --movie NAME    load this movie file instead of the start-up movie\n"
    "  --movies DIR    the content folder holding the movie files\n"
    "  --device SETTINGS  how the simulated device behaves: KEY=VALUE,... (may be repeated)\n"
    "  --echo          print each command before its output\n";

struct Options {
    std::string script;
    std::string movie = kStartupMovie;
    std::string moviesDir = CLAVE_MOVIES_DIR;
    std::uint64_t seed = 1;
    bool echo = false;
    bool headless = false;
    clave::platform::DeviceProfile device;
};

// On a bad option, error says why when there is more to say than the usage.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string seed;
        std::string device;
        if (arg == "--headless") { options.headless = true; continue; }
        if (arg == "--echo") options.echo = true;
        else if (arg == "--script") { if (!value(options.script)) return false; }
        else if (arg == "--movie") { if (!value(options.movie)) return false; }
        else if (arg == "--movies") { if (!value(options.moviesDir)) return false; }
        else if (arg == "--device") {
            if (!value(device) || !options.device.apply(device, error)) return false;
        }
        else if (arg == "--seed") {
            if (!value(seed)) return false;
            try {
                std::size_t used = 0;
                options.seed = std::stoull(seed, &used);
                if (used != seed.size()) return false;
            } catch (const std::exception&) {
                return false;
            }
        } else return false;
    }
    if (!options.headless && (options.echo || !options.script.empty())) {
        error = "--script and --echo drive the headless driver: add --headless";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        if (!error.empty()) std::cerr << "clave: " << error << "\n";
        std::cerr << kUsage << clave::platform::DeviceProfile::usage();
        return 2;
    }
    clave::RuntimeOptions runtimeOptions;
    runtimeOptions.movies = std::make_unique<clave::DirectoryMovieSource>(options.moviesDir);
    runtimeOptions.seed = options.seed;
    if (options.headless) runtimeOptions.opener = std::make_unique<clave::PrintingUrlOpener>(std::cout);
    else runtimeOptions.opener = std::make_unique<clave::BrowserUrlOpener>();
    clave::Runtime runtime(std::move(runtimeOptions));
    clave::platform::Device device(runtime, options.device);
    clave::registerAppClasses(runtime.classes(), device);
    std::ostream& debugOut = options.headless ? std::cout : std::cerr;
    runtime.log().setSink([&debugOut](const std::string& line) { debugOut << "debug: " << line << "\n"; });

    auto loader = std::make_shared<clave::Loader>(runtime);
    loader->setName("movie");
    runtime.stage().root().addChild(loader);
    loader->load(options.movie);
    if (!options.headless) return clave::window::runWindow(runtime, std::cerr);

    clave::HeadlessDriver driver(runtime, std::cout, std::cerr);
    driver.setEcho(options.echo);
    clave::addDeviceCommands(driver, device);
    clave::addScreenshotCommand(driver, runtime);
    if (options.script.empty()) return driver.run(std::cin, false);
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "cannot read the script " << options.script << "\n";
        return 2;
    }
    return driver.run(script, true);
}
