#pragma once

#include <memory>
#include <string>

#include "platform/consent_types.h"
#include "runtime/clip.h"
#include "shell/startup_root_names.h"

namespace clave {

class Loader;
namespace platform {
class ConsentInformation;
class Device;
}  // namespace platform

// The root of the start-up movie: sets up the ad service, runs the consent
// flow on the service's events and, on its enter button, loads the main
// movie into a loader of its own.
class StartupRoot : public Clip, public StartupRootNames {
public:
    // The loader's instance name, so that paths into the main movie read well.
    static constexpr const char* kMainMovieLoaderName = "main";

    StartupRoot(const ClipInit& init, platform::Device& device);

    Loader* currentMainMovieLoader() const { return mainMovieLoader.get(); }
    // True when the next tap on the enter button loads the main movie.
    bool nextTapLoads() const { return toLoad; }

private:
    void startupStep();

    void updateSuccessHandler();
    void updateFailureHandler(const platform::ConsentError& error);
    void loadFormSuccessHandler();
    void loadFormFailureHandler();
    void dismissHandler();
    void checkConsentAndShowAd();
    void showAd();
    void toggleMainMovieHandler();

    platform::Device& device_;
    std::string ACCOUNT_ID;
    platform::ConsentRequestSettings params;
    platform::ConsentInformation* consentInformation = nullptr;
    std::shared_ptr<Loader> mainMovieLoader;
    bool toLoad = false;
};

}  // namespace clave
