#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "shell/launcher_names.h"

namespace clave {

class Loader;

// What a launcher asks of its loader when it loads. The runtime's loader
// always reads the app's own movie files into the app's own code, so these
// say what every load here does rather than choose it.
struct LoadSettings {
    bool checkPolicyFile = false;
    bool ownCodeSpace = true;
    bool securityDomain = false;
};

// The load request: the movie file, by its name relative to the app's own
// files (the movie source adds the extension).
struct LoadRequest {
    std::string movieFile;
};

// One lesson or rhythm launcher (CLIPLECC<n>_<id>, CLIPRIT<n>_<id>): loads
// its movie into a loader of its own on the first open, then hides it and
// shows it again, keeping it loaded for as long as the launcher exists.
class MovieLauncher : public Clip, public MovieLauncherSteps, public MovieLauncherNames {
public:
    MovieLauncher(const ClipInit& init, LauncherNumber number);

    const LauncherNumber& number() const { return number_; }
    // The launcher's loader (named loader_funk_<n>); none before the idle step.
    Loader* loader() const { return loader_funk_.get(); }
    const LoadRequest& urlRequest() const { return urlRequest_funk_; }

private:
    void idleStep();
    void movieHiddenStep();
    void toggleMovieHandler();
    void hideMovieHandler();
    void showMovieAgainHandler();
    void sendHostThenSelf(int hostStep, int ownStep);

    LauncherNumber number_;
    // The launcher number n ends these names in the editor: loader_funk_<n>, ...
    std::shared_ptr<Loader> loader_funk_;
    LoadRequest urlRequest_funk_;
    LoadSettings lc_funk_;
    std::weak_ptr<DisplayObject> movieRoot;
};

// Registers all ninety launcher class names for MovieLauncher.
class ClassRegistry;
void registerMovieLaunchers(ClassRegistry& classes);

}  // namespace clave
