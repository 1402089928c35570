/*
 * Builds a runtime over the real movie directory with a simulated device, and reaches everything
 * on its stage by slash-separated path from the stage root. The constructor starts the load and
 * runs one frame, because loaded content arrives with a frame and not at once. Clicks and tap
 * tests rest on the same path lookup. The walk to the menu is a fixed chain of clicks, so it has
 * to begin at the start-up movie.
 */
#include "shell_stage.h"

#include <gtest/gtest.h>

#include "app/app_classes.h"
#include "app/object_paths.h"
#include "runtime/button.h"
#include "runtime/movie_source.h"
#include "shell/main_root.h"
#include "shell/menu_clip.h"
#include "shell/startup_root.h"

namespace clave::testing {

namespace {
const Symbol* symbolOf(const DisplayObject& object) {
    if (object.kind() == DisplayObject::Kind::Clip) return static_cast<const Clip&>(object).symbol();
    if (object.kind() == DisplayObject::Kind::Button) return static_cast<const Button&>(object).symbol();
    return nullptr;
}
}  // namespace

ShellStage::ShellStage(const std::string& deviceSettings, const std::string& movie) {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    auto opener = std::make_unique<RecordingUrlOpener>();
    // The runtime takes ownership on the next line, so this raw pointer is good only while the
    // runtime lives.
    opener_ = opener.get();
    options.opener = std::move(opener);
    runtime_ = std::make_unique<Runtime>(std::move(options));
    platform::DeviceProfile profile;
    std::string error;
    // A bad settings text marks the test as failed without ending it; the stage is still built.
    if (!deviceSettings.empty() && !profile.apply(deviceSettings, error)) ADD_FAILURE() << error;
    device_ = std::make_unique<platform::Device>(*runtime_, profile);
    // Classes are registered before the load, since movie symbols name the class to create.
    registerAppClasses(runtime_->classes(), *device_);
    Loader::addToStage(*runtime_, "movie", movie);
    frame();
}

ShellStage::~ShellStage() {
    // Clips go before the device whose services their handlers reach.
    runtime_->stage().root().removeChild(find("movie"));
    device_.reset();
}

// Runs no frame when nothing is pending, and returns quietly at the limit even if events remain.
void ShellStage::settle(int limit) {
    for (int i = 0; i < limit && !runtime_->events().empty(); ++i) frame();
}

DisplayObject* ShellStage::find(const std::string& path) {
    std::string error;
    return resolvePath(runtime_->stage().root(), path, error);
}

Clip& ShellStage::clip(const std::string& path) {
    auto* found = dynamic_cast<Clip*>(find(path));
    if (found == nullptr) throw std::runtime_error("no clip at " + path);
    return *found;
}

// The click is given an object and not a point, so use tapTarget to learn whether something covers
// it.
void ShellStage::click(const std::string& path) {
    DisplayObject* target = find(path);
    if (target == nullptr) throw std::runtime_error("nothing to click at " + path);
    runtime_->stage().click(*target);
}

Point ShellStage::middleOf(const std::string& path) {
    DisplayObject* object = find(path);
    if (object == nullptr) throw std::runtime_error("nothing at " + path);
    Point at = object->stagePosition();
    // An object at (100, 50) whose first shape is 10 by 10 at (0, 0) gives (105, 55). Without a
    // shape the object's own position is used.
    if (const Symbol* symbol = symbolOf(*object); symbol != nullptr && !symbol->shapes.empty()) {
        const Shape& s = symbol->shapes.front();
        at = {at.x + s.x + s.w / 2, at.y + s.y + s.h / 2};
    }
    return at;
}

DisplayObject* ShellStage::tapTarget(const std::string& path) { return runtime_->stage().hitTest(middleOf(path)); }

StartupRoot& ShellStage::startup() { return as<StartupRoot>("movie/content"); }

MainRoot& ShellStage::enter() {
    click("movie/content/button_1");
    frame();
    return as<MainRoot>(kMainRoot);
}

// The language indexes the table unchecked, so it must be 0 to 4. Tablet with language 2 clicks
// btn_zoom_tab_esp, then btn_ital_bis.
MenuClip& ShellStage::toMenu(bool tablet, int language) {
    enter();
    static const char* const kButtons[] = {"btn_esp", "btn_ing", "btn_ital", "btn_fran", "btn_port"};
    click(std::string(kMainRoot) + (tablet ? "/btn_zoom_tab_esp" : "/btn_zoom_esp"));
    click(std::string(kMainRoot) + "/" + kButtons[language] + (tablet ? "_bis" : ""));
    return as<MenuClip>(kMenu);
}

// The lines are copied before the log is cleared, so the result keeps them.
std::vector<std::string> ShellStage::takeLog() {
    auto lines = runtime_->log().lines();
    runtime_->log().clear();
    return lines;
}

// The first banner aligned to the top counts as the menu's; before one exists the result is null.
const platform::BannerView* ShellStage::menuBanner() const {
    for (const auto& banner : device_->ads().bannerViews())
        if (banner->placement().vertical == platform::VerticalAlign::Top) return banner.get();
    return nullptr;
}

int ShellStage::interstitialLoads() const {
    const auto& ads = device_->ads().interstitialAds();
    return ads.empty() ? 0 : ads.front()->loads();
}

bool armedBy(const DisplayObject& control, const DisplayObject& owner, std::string_view handler) {
    return control.armedWith(HandlerId{&owner, handler});
}

}  // namespace clave::testing
