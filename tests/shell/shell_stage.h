#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "runtime/url_opener.h"

namespace clave {
class MenuClip;
class MainRoot;
class StartupRoot;
}  // namespace clave

namespace clave::testing {

// The app's real movie files on a stage of their own, with the simulated
// device set by a profile ("key=value,..."), driven as the headless driver
// drives them: frames, clicks on paths and taps at stage points.
class ShellStage {
public:
    // The main movie's menu, by path from the stage root.
    static constexpr const char* kMainRoot = "movie/content/main/content";
    static constexpr const char* kMenu = "movie/content/main/content/menu";

    // The start-up movie, or another movie file opened alone.
    explicit ShellStage(const std::string& deviceSettings = "", const std::string& movie = "inicio");
    ~ShellStage();

    Runtime& runtime() { return *runtime_; }
    platform::Device& device() { return *device_; }
    void frame() { runtime_->stage().frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until no event is pending (at most `limit`).
    void settle(int limit = 20);

    DisplayObject* find(const std::string& path);
    Clip& clip(const std::string& path);
    template <class T>
    T& as(const std::string& path) {
        return dynamic_cast<T&>(clip(path));
    }
    // A click on the object at `path`; fails the test when there is none.
    void click(const std::string& path);
    // The stage point at the middle of what `path` draws (its first shape).
    Point middleOf(const std::string& path);
    // The topmost object that answers a tap at the middle of what `path` draws.
    DisplayObject* tapTarget(const std::string& path);

    StartupRoot& startup();
    // Taps the enter button and lets the main movie arrive.
    MainRoot& enter();
    // From the start: enter, choose the layout and the language (0 to 4).
    MenuClip& toMenu(bool tablet = false, int language = 0);

    std::vector<std::string> takeLog();
    const std::vector<std::string>& opened() const { return opener_->opened(); }

    // The ad service's banners and the one made by the menu clip (none if none).
    const platform::BannerView* menuBanner() const;
    int interstitialLoads() const;

private:
    std::unique_ptr<Runtime> runtime_;
    RecordingUrlOpener* opener_ = nullptr;
    std::unique_ptr<platform::Device> device_;
};

// Whether `control` carries a handler of `owner` named `handler`.
bool armedBy(const DisplayObject& control, const DisplayObject& owner, std::string_view handler);

}  // namespace clave::testing
