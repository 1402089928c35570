/*
 * Runs the app repeatedly on one runtime, which keeps the movie files already read. Each run gets
 * its own device, movie loader and driver; a restart tears these down, resets the seed and the
 * logs, then builds them anew.
 */
#include "app_session.h"

#include <ostream>

#include "app/app_classes.h"
#include "app/device_commands.h"
#include "app/printing_url_opener.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"

namespace clave::testing {

AppSession::AppSession(const platform::DeviceProfile& profile, std::uint64_t seed, std::ostream& out,
                       std::ostream& err, const std::string& movie)
    : out_(out), err_(err) {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    options.opener = std::make_unique<PrintingUrlOpener>(out);
    options.seed = seed;
    runtime_ = std::make_unique<Runtime>(std::move(options));
    runtime_->log().setHistoryLimit(DebugLog::kAppHistoryLines);
    // Set before the first start, so that lines logged during start-up are captured too.
    runtime_->log().setSink([this, &out](const std::string& line) {
        out << "debug: " << line << "\n";
        debugLines_.push_back(line);
    });
    start(profile, movie);
}

AppSession::~AppSession() { stop(); }

void AppSession::restart(const platform::DeviceProfile& profile, std::uint64_t seed, const std::string& movie) {
    stop();
    // Resetting comes after the stop, whose last events may still log lines that don't belong to
    // the new run.
    runtime_->random().seed(seed);
    runtime_->log().clear();
    debugLines_.clear();
    start(profile, movie);
}

void AppSession::start(const platform::DeviceProfile& profile, const std::string& movie) {
    device_ = std::make_unique<platform::Device>(*runtime_, profile);
    // Repeated on each start because the registration is tied to the device passed in.
    registerAppClasses(runtime_->classes(), *device_);
    Loader::addToStage(*runtime_, "movie", movie);
    driver_ = std::make_unique<HeadlessDriver>(*runtime_, out_, err_);
    addDeviceCommands(*driver_, *device_);
}

void AppSession::stop() {
    // The driver goes first, as its commands refer to the device.
    driver_.reset();
    Container& root = runtime_->stage().root();
    if (auto* loader = dynamic_cast<Loader*>(root.childByName("movie"))) loader->unloadAndStop();
    root.removeChild(root.childByName("movie"));
    // What the old device still has to say goes to no one; then it can go,
    // after the clips whose handlers reach it.
    for (int i = 0; i < 100 && !runtime_->events().empty(); ++i) runtime_->events().deliverPending();
    // The mixer belongs to the runtime and outlives the run, so sounds left playing would carry
    // into the next one.
    runtime_->mixer().stopAll();
    device_.reset();
}

}  // namespace clave::testing
