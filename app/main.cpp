/*
 * Turns the command line into a runtime, a simulated device and one movie on the stage, then hands
 * control to the window or to the headless driver and returns its exit status. The options are
 * parsed and checked before anything is built. The device works on the runtime, and the app's
 * classes are registered with both, before the movie is added. Headless runs may also attach an
 * audio renderer, which follows the driver through its after-tick and after-input hooks and has to
 * be closed before its file counts as written.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app_classes.h"
#include "audio/offline_audio.h"
#include "audio/sound_font.h"
#include "browser_url_opener.h"
#include "device_commands.h"
#include "headless_driver.h"
#include "platform/device.h"
#include "printing_url_opener.h"
#include "screenshot_command.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "shell/startup_root_names.h"
#include "window/window_app.h"

#ifndef CLAVE_MOVIES_DIR
// This fallback is a relative path, so it is looked up from the working directory unless the build
// defines another folder.
#define CLAVE_MOVIES_DIR "movies"
#endif

namespace {

// The initial values stand for the options that are not given. The device profile is changed in
// place while the command line is still being parsed.
struct Options {
    std::string script;
    std::string audioOut;
    std::string movie = clave::StartupRootNames::kStartupMovie;
    std::string moviesDir = CLAVE_MOVIES_DIR;
    std::uint64_t seed = 1;
    bool echo = false;
    bool headless = false;
    clave::platform::DeviceProfile device;
};

// The options and their help; the device settings are applied as they come,
// so a later --device overrides an earlier one key by key.
void addOptions(CLI::App& app, Options& options) {
    app.description("Clave: learn to read and play music. Without --headless the app runs in a window.");
    // As before: an option given twice takes its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--headless", options.headless, "drive the stage from commands, without a window");
    app.add_option("--script", options.script,
                   "read the driver's commands from FILE (with --headless); the first bad line ends the run "
                   "with status 2")
        ->option_text("FILE");
    app.add_option("--seed", options.seed, "seed the random source with N (default 1)")
        ->option_text("N")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // An empty result accepts the text, any other is the error message. "7" passes,
                // while "", "-1" and "0x10" are refused before the conversion to a number is
                // tried.
                bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
                return digits ? std::string() : "N is a whole number from 0, not \"" + text + "\"";
            },
            ""));
    app.add_option("--movie", options.movie, "load this movie file instead of the start-up movie")
        ->option_text("NAME");
    app.add_option("--movies", options.moviesDir, "the content folder holding the movie files")
        ->option_text("DIR");
    // TakeAll replaces the TakeLast default set above, and trigger_on_parse runs the callback at
    // each occurrence. With "--device a=1 --device b=2" apply() is called twice on the same
    // profile; under TakeLast the first setting would be lost.
    app.add_option_function<std::string>(
           "--device",
           [&options](const std::string& settings) {
               std::string error;
               // Thrown as a parse error, so parseOptions prints it and returns 2 like any other
               // bad option.
               if (!options.device.apply(settings, error)) throw CLI::ValidationError(error);
           },
           "how the simulated device behaves: KEY=VALUE,... (may be repeated; the keys are listed below)")
        ->option_text("SETTINGS")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->expected(1)
        ->trigger_on_parse();
    app.add_flag("--echo", options.echo, "print each command as \"> command\" before its output (with --headless)");
    app.add_option("--audio-out", options.audioOut,
                   "render what the window's audio would play into a WAV file (with --headless): 2,000 frames "
                   "after each tick, 16-bit stereo at 48 kHz")
        ->option_text("FILE.wav");
    app.footer(clave::platform::DeviceProfile::usage());
}

// Parses the command line; returns the exit status when the program should
// end at once (after --help, or on a bad option), with the message printed.
std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App app("", "clave");
    addOptions(app, options);
    // CallForHelp derives from ParseError, so its handler must stay first; otherwise --help would
    // be reported as an error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "clave: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }
    // Checked after parsing because the options may come in any order. A window run would
    // otherwise ignore these three without a word.
    if (!options.headless && (options.echo || !options.script.empty() || !options.audioOut.empty())) {
        std::cerr << "clave: --script, --echo and --audio-out drive the headless driver: add --headless\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // This tests whether a status is present, not its value: the 0 returned after --help ends the
    // program too.
    if (auto status = parseOptions(argc, argv, options)) return *status;
    clave::RuntimeOptions runtimeOptions;
    runtimeOptions.movies = std::make_unique<clave::DirectoryMovieSource>(options.moviesDir);
    runtimeOptions.seed = options.seed;
    if (options.headless) runtimeOptions.opener = std::make_unique<clave::PrintingUrlOpener>(std::cout);
    else runtimeOptions.opener = std::make_unique<clave::BrowserUrlOpener>();
    clave::Runtime runtime(std::move(runtimeOptions));
    // Declared after the runtime it refers to, so it is destroyed before it.
    clave::platform::Device device(runtime, options.device);
    clave::registerAppClasses(runtime.classes(), device);
    // Headless, the debug lines share standard output with the opener and the driver, so a
    // script's output shows them in the order they happened.
    std::ostream& debugOut = options.headless ? std::cout : std::cerr;
    runtime.log().setSink([&debugOut](const std::string& line) { debugOut << "debug: " << line << "\n"; });
    // Lines are printed as they come; only a recent history stays in memory.
    runtime.log().setHistoryLimit(clave::DebugLog::kAppHistoryLines);

    clave::Loader::addToStage(runtime, "movie", options.movie);
    // The window run ends here; everything below belongs to the headless driver.
    if (!options.headless) return clave::window::runWindow(runtime, device, std::cerr);

    clave::HeadlessDriver driver(runtime, std::cout, std::cerr);
    driver.setEcho(options.echo);
    clave::addDeviceCommands(driver, device);
    clave::addScreenshotCommand(driver, runtime, device);
    // Declared outside the block because the hooks capture this pointer by reference and use it
    // while the driver runs.
    std::unique_ptr<clave::audio::OfflineAudio> audio;
    if (!options.audioOut.empty()) {
        audio = std::make_unique<clave::audio::OfflineAudio>(runtime.mixer(), runtime.stage(), options.audioOut,
                                                             clave::audio::kSoundFontPath);
        // An output file that cannot be written ends the run before the first command.
        if (!audio->good()) {
            std::cerr << "clave: cannot write " << options.audioOut << "\n";
            return 2;
        }
        if (!audio->soundFontError().empty())
            runtime.log().write("audio: " + audio->soundFontError() + "; sounds are plain tones");
        driver.setAfterTick([&audio] { audio->afterTick(); });
        driver.setAfterInput([&audio] { audio->afterInput(); });
    }
    int status = 0;
    if (options.script.empty()) {
        // The flag is false for commands from standard input and true for a script file, whose
        // first bad line is to end the run.
        status = driver.run(std::cin, false);
    } else {
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "cannot read the script " << options.script << "\n";
            return 2;
        }
        status = driver.run(script, true);
    }
    // Closed by hand rather than left to the destructor, so that a failure can be reported. Status
    // 1 then replaces whatever the driver returned.
    if (audio != nullptr && !audio->close()) {
        std::cerr << "clave: cannot write " << options.audioOut << "\n";
        return 1;
    }
    return status;
}
