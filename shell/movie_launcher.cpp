/*
 * Opens, hides and shows again one movie per launcher by putting its loader on and off the stage.
 * The idle step has to run first, since it makes the loader that the click handlers use without a
 * test. Each handler changes the stage, then moves the host section, then the launcher itself,
 * whose new step arms the next button. Hiding only takes the loader off the stage; the launcher's
 * shared pointer keeps it and its movie for the next showing.
 */
#include "movie_launcher.h"

#include "runtime/class_registry.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "shell/section_menu.h"

namespace clave {

MovieLauncher::MovieLauncher(const ClipInit& init, LauncherNumber number) : Clip(init), number_(number) {
    onStep(kIdleStep, [this] { idleStep(); });
    onStep(kMovieShownStep, [this] {
        arm(childByName(kHideButton), "hideMovieHandler", [this](const ClickEvent&) { hideMovieHandler(); });
    });
    onStep(kMovieHiddenStep, [this] { movieHiddenStep(); });
    // A handler of its own with the same body: where steps 5 and 15 show one
    // control, it carries both.
    onStep(kMovieShownAgainStep, [this] {
        arm(childByName(kHideButton), "hideMovieHandler (shown again step)",
            [this](const ClickEvent&) { hideMovieHandler(); });
    });
}

void MovieLauncher::idleStep() {
    stop();
    arm(childByName(kOpenButton), "toggleMovieHandler", [this](const ClickEvent&) { toggleMovieHandler(); });
    loader_funk_ = std::make_shared<Loader>(runtime());
    loader_funk_->setName("loader_funk_" + std::to_string(number_.n));
    // Only the name is stored here, such as lecciones/rock1 for lesson 1; loading waits for a
    // click on the open button.
    urlRequest_funk_ = LoadRequest{number_.movieFile()};
    lc_funk_ = LoadSettings{};
}

void MovieLauncher::movieHiddenStep() {
    // The hidden movie stays loaded, so its sound has to be stopped separately. This stops
    // everything on the mixer, not just this movie's sounds.
    runtime().mixer().stopAll();
    Clip* root = loader_funk_ ? loader_funk_->content() : nullptr;
    // A weak pointer, so remembering the root does not keep the movie alive. It is emptied when
    // the loader has no content.
    movieRoot = root != nullptr ? root->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (root != nullptr) root->sendTo(kMovieReadyStep);
    arm(childByName(kShowAgainButton), "showMovieAgainHandler", [this](const ClickEvent&) { showMovieAgainHandler(); });
}

void MovieLauncher::sendHostThenSelf(int hostStep, int ownStep) {
    // A host that is not a Clip is left where it is, and the launcher still moves.
    if (auto* section = dynamic_cast<Clip*>(host())) section->sendTo(hostStep);
    sendTo(ownStep);
}

void MovieLauncher::toggleMovieHandler() {
    // Being on stage is the test, so no separate flag has to be kept in step with the loader.
    if (!loader_funk_->onStage()) {
        loader_funk_->load(urlRequest_funk_.movieFile);
        addChild(loader_funk_);
    } else {
        loader_funk_->unloadAndStop();
        removeChild(loader_funk_.get());
    }
    sendHostThenSelf(MovieSection::kContentShownStep, kMovieShownStep);
}

void MovieLauncher::hideMovieHandler() {
    removeChild(loader_funk_.get());
    sendHostThenSelf(MovieSection::kContentHiddenStep, kMovieHiddenStep);
}

void MovieLauncher::showMovieAgainHandler() {
    addChild(loader_funk_);
    sendHostThenSelf(MovieSection::kContentShownStep, kMovieShownAgainStep);
}

void registerMovieLaunchers(ClassRegistry& classes) {
    for (const LauncherNumber& number : allLaunchers())
        classes.add(number.className(),
                    [number](const ClipInit& init) { return std::make_shared<MovieLauncher>(init, number); });
}

}  // namespace clave
