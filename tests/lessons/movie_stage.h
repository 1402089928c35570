#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "lessons/tap_along_root.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"

namespace clave::testing {

// The real movie files on a stage of their own, driven as a player would:
// ticks, and taps at the places where things are drawn.
class MovieStage {
public:
    MovieStage();

    Runtime& runtime() { return *runtime_; }
    // Loads a movie into a new loader on the stage; it arrives at the next frame.
    std::shared_ptr<Loader> load(const std::string& movie);
    // Loads a movie and lets it come to rest; fails the test if no root arrives.
    TapAlongRoot& loadAndSettle(const std::string& movie);

    void frame() { runtime_->stage().frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Ticks until the root shows `step`; false if it never does within `limit` ticks.
    bool playTo(TapAlongRoot& root, int step, int limit = 2000);

    // Taps the middle of what `object` draws; returns what answered the tap.
    DisplayObject* tap(DisplayObject& object);
    DisplayObject* tap(TapAlongRoot& root, const std::string& child);
    DisplayObject* tapAt(Point stagePoint);
    // Where the middle of a child placed on the root will be drawn, from the layout alone.
    static Point placedMiddle(const TapAlongRoot& root, const std::string& child);

    static std::string scoreText(const TapAlongRoot& root);
    // The tap notes on the root that carry the root's note handler.
    static std::set<std::string> armedNotes(const TapAlongRoot& root);
    static bool armedBy(const DisplayObject& control, const Clip& owner, std::string_view handler);
    std::vector<std::string> takeLog();

private:
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace clave::testing
