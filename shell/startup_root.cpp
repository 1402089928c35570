#include "startup_root.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "runtime/loader.h"
#include "runtime/movie_library.h"
#include "runtime/runtime.h"

namespace clave {

using platform::ConsentStatus;

StartupRoot::StartupRoot(const ClipInit& init, platform::Device& device) : Clip(init), device_(device) {
    onStep(kStartupStep, [this] { startupStep(); });
}

void StartupRoot::startupStep() {
    platform::AdService& ads = device_.ads();
    platform::ConsentService& consent = device_.consent();
    ACCOUNT_ID = std::string(settings::kAdMobApplicationId);
    ads.setUp(platform::AdNetwork::AdMob, ACCOUNT_ID);
    params = platform::ConsentRequestSettings{.tagForUnderAgeOfConsent = false};
    // Asked before the listeners are attached: an answer given inside this
    // call would reach no handler. The device answers later, so both are heard.
    consent.consentInformation().requestUpdate(params);
    consentInformation = &consent.consentInformation();
    consentInformation->updateSucceeded().listen(
        *this, "updateSuccessHandler", [this](const platform::ConsentUpdateEvent&) { updateSuccessHandler(); });
    consentInformation->updateFailed().listen(
        *this, "updateFailureHandler",
        [this](const platform::ConsentUpdateFailureEvent& e) { updateFailureHandler(e.error); });
    consentInformation->requestUpdate(params);
    stop();
    arm(childByName(kEnterButton), "toggleMainMovieHandler", [this](const ClickEvent&) { toggleMainMovieHandler(); });
    toLoad = true;
    // Read while the learner looks at this screen, so the enter button shows the menus at once.
    runtime().movies().readAhead(kMainMovie);
}

void StartupRoot::updateSuccessHandler() {
    writeDebug("updateSuccessHandler");
    if (consentInformation->isConsentFormAvailable()) {
        platform::ConsentService& consent = device_.consent();
        consent.formLoadSucceeded().listen(*this, "loadFormSuccessHandler",
                                           [this](const platform::ConsentFormEvent&) { loadFormSuccessHandler(); });
        consent.formLoadFailed().listen(*this, "loadFormFailureHandler",
                                        [this](const platform::ConsentFormEvent&) { loadFormFailureHandler(); });
        consent.loadConsentForm();
    } else {
        checkConsentAndShowAd();
    }
}

void StartupRoot::updateFailureHandler(const platform::ConsentError& error) {
    writeDebug("updateFailureHandler");
    writeDebug("ERROR: [" + std::to_string(error.id) + "] " + error.message);
}

void StartupRoot::loadFormSuccessHandler() {
    if (device_.consent().consentInformation().consentStatus() == ConsentStatus::Required) {
        device_.consent().formDismissed().listen(*this, "dismissHandler",
                                                 [this](const platform::ConsentFormEvent&) { dismissHandler(); });
        device_.consent().showConsentForm();
    } else {
        checkConsentAndShowAd();
    }
}

void StartupRoot::loadFormFailureHandler() {}

void StartupRoot::dismissHandler() { checkConsentAndShowAd(); }

void StartupRoot::checkConsentAndShowAd() {
    ConsentStatus status = consentInformation->consentStatus();
    if (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired) {
        device_.ads().initialise();
        showAd();
    }
}

void StartupRoot::showAd() {
    std::shared_ptr<platform::BannerView> view = device_.ads().createBannerView();
    view->setAdaptiveSize();
    view->setAdUnitId("");
    // Far outside any screen: this banner is never seen.
    view->setPlacement(platform::AdPlacement::at(6000, 4000));
    // Each call makes its own pair of handlers, so each banner keeps its own.
    view->loaded().listen(*this, "adverts_receivedAdHandler",
                          [this](const platform::AdEvent&) { writeDebug("Ad Received"); });
    view->error().listen(*this, "adverts_errorHandler",
                         [this](const platform::AdEvent& e) { writeDebug("ERROR: " + std::to_string(e.errorCode)); });
    view->load(platform::AdRequest::defaultRequest());
    view->show();
}

void StartupRoot::toggleMainMovieHandler() {
    if (toLoad) {
        mainMovieLoader = std::make_shared<Loader>(runtime());
        mainMovieLoader->setName(kMainMovieLoaderName);
        mainMovieLoader->load(kMainMovie);
        addChild(mainMovieLoader);
    } else if (mainMovieLoader) {
        mainMovieLoader->unload();
        removeChild(mainMovieLoader.get());
        mainMovieLoader.reset();
    }
    sendTo(kMainMovieStep);
    toLoad = !toLoad;
}

}  // namespace clave
