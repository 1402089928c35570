/*
 * Drives real movie files through a runtime the way a player would. A test loads a movie, ticks to
 * a step and taps; a tap becomes a point on the stage, and the stage's hit test decides what
 * answers. The remaining helpers read the root's state without changing it, except takeLog, which
 * empties the log.
 */
#include "movie_stage.h"

#include <gtest/gtest.h>

#include "lessons/lesson_classes.h"
#include "runtime/button.h"
#include "runtime/movie_source.h"
#include "runtime/text_field.h"

namespace clave::testing {

namespace {
// The casts rely on kind() to tell the object's class. Other kinds give null, which middleOf takes
// as having no shape.
const Symbol* symbolOf(const DisplayObject& object) {
    switch (object.kind()) {
        case DisplayObject::Kind::Clip: return static_cast<const Clip&>(object).symbol();
        case DisplayObject::Kind::Button: return static_cast<const Button&>(object).symbol();
        case DisplayObject::Kind::TextField: return static_cast<const TextField&>(object).symbol();
        default: return nullptr;
    }
}

// Uses the first shape only, and falls back to the origin without one. With the origin at x = 100,
// a shape at x = -10 and 40 wide has its middle at 110.
Point middleOf(const Symbol* symbol, Point origin) {
    if (symbol == nullptr || symbol->shapes.empty()) return origin;
    const Shape& s = symbol->shapes.front();
    return {origin.x + s.x + s.w / 2, origin.y + s.y + s.h / 2};
}
}  // namespace

MovieStage::MovieStage() {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    runtime_ = std::make_unique<Runtime>(std::move(options));
    registerLessonClasses(runtime_->classes());
}

std::shared_ptr<Loader> MovieStage::load(const std::string& movie) {
    return Loader::addToStage(*runtime_, "movie", movie);
}

// The returned root is not owned by the caller: it lasts only as long as the stage keeps its
// loader. A root of another class throws just as a missing one does.
TapAlongRoot& MovieStage::loadAndSettle(const std::string& movie) {
    auto loader = load(movie);
    frame();
    auto* root = dynamic_cast<TapAlongRoot*>(loader->content());
    if (root == nullptr) throw std::runtime_error(movie + ": no tap-along root arrived");
    return *root;
}

// Tests before it ticks, so a root already on the step is not moved. Arriving on the very last
// tick still counts.
bool MovieStage::playTo(TapAlongRoot& root, int step, int limit) {
    for (int i = 0; i < limit && root.currentStep() != step; ++i) frame();
    return root.currentStep() == step;
}

// May return a different object than the one passed if something else answers at that point, so
// tests can compare the two.
DisplayObject* MovieStage::tap(DisplayObject& object) { return tapAt(middleOf(symbolOf(object), object.stagePosition())); }

DisplayObject* MovieStage::tap(TapAlongRoot& root, const std::string& child) {
    DisplayObject* object = root.childByName(child);
    if (object == nullptr) {
        ADD_FAILURE() << child << " is not on the root at step " << root.currentStep();
        return nullptr;
    }
    return tap(*object);
}

DisplayObject* MovieStage::tapAt(Point stagePoint) {
    DisplayObject* hit = runtime_->stage().hitTest(stagePoint);
    if (hit != nullptr) runtime_->stage().click(*hit);
    return hit;
}

// Reads the symbol's placements rather than the live children, so it also works before the child
// has appeared. The first placement of that name is used.
Point MovieStage::placedMiddle(const TapAlongRoot& root, const std::string& child) {
    for (const Placement& p : root.symbol()->placements)
        if (p.name == child) {
            Point rootAt = root.stagePosition();
            return middleOf(root.movie()->find(p.symbol), {rootAt.x + p.x, rootAt.y + p.y});
        }
    ADD_FAILURE() << child << " is placed nowhere on the root";
    return {};
}

std::string MovieStage::scoreText(const TapAlongRoot& root) {
    auto* text = root.childAs<TextField>("score_txt");
    return text != nullptr ? text->text() : "(no score_txt)";
}

// Both owner and name must match; the same handler name on another clip does not count.
bool MovieStage::armedBy(const DisplayObject& control, const Clip& owner, std::string_view handler) {
    return control.armedWith(HandlerId{&owner, handler});
}

std::set<std::string> MovieStage::armedNotes(const TapAlongRoot& root) {
    std::set<std::string> names;
    for (const auto& child : root.children())
        if (armedBy(*child, root, "noteTapHandler")) names.insert(child->name());
    return names;
}

std::vector<std::string> MovieStage::takeLog() {
    // A copy is needed, since the log is cleared before the lines are returned.
    auto lines = runtime_->log().lines();
    runtime_->log().clear();
    return lines;
}

}  // namespace clave::testing
