/*
 * Works out which rectangle of the stage counts as the screen. It tries the main root's layout at
 * its current step, then the extent of the first loaded movie, then the startup size at 0, 0, and
 * moves on whenever a source gives nothing. The searches return pointers into the display tree,
 * which are good only while those objects live.
 */
#include "screen_area.h"

#include <algorithm>

#include "runtime/loader.h"
#include "shell/main_root.h"

namespace clave::window {

namespace {

const MainRoot* findMainRoot(const DisplayObject& object) {
    if (const auto* root = dynamic_cast<const MainRoot*>(&object)) return root;
    if (!object.isContainer()) return nullptr;
    for (const auto& child : static_cast<const Container&>(object).children())
        if (const MainRoot* found = findMainRoot(*child)) return found;
    return nullptr;
}

// The root of the first movie loaded on the stage, outermost first.
const Clip* findMovieRoot(const DisplayObject& object) {
    // A loader with no content doesn't end the search, which goes on through its children.
    if (object.kind() == DisplayObject::Kind::Loader)
        if (const Clip* content = static_cast<const Loader&>(object).content()) return content;
    if (!object.isContainer()) return nullptr;
    for (const auto& child : static_cast<const Container&>(object).children())
        if (const Clip* found = findMovieRoot(*child)) return found;
    return nullptr;
}

struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    void add(double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) return;
        // The first box replaces the zeros instead of being merged with them: a box from 50 to 60
        // would otherwise stretch the extent from 0 to 60.
        if (empty) {
            *this = {x, y, x + w, y + h, false};
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    void addShapes(const Symbol& symbol, double x, double y) {
        for (const Shape& s : symbol.shapes) add(x + s.x, y + s.y, s.w, s.h);
    }
};

// A movie's own size: what its root draws and what its layout places on it
// at any of its steps, such as a ground that fills the screen.
std::optional<ScreenArea> movieExtent(const Clip& root) {
    const Symbol* symbol = root.symbol();
    if (symbol == nullptr) return std::nullopt;
    Extent extent;
    extent.addShapes(*symbol, 0, 0);
    // Goes one level deep: a placed symbol counts by its own shapes, not by its placements.
    // Symbols the movie can't find are skipped.
    if (root.movie() != nullptr)
        for (const Placement& p : symbol->placements)
            if (const Symbol* placed = root.movie()->find(p.symbol)) extent.addShapes(*placed, p.x, p.y);
    if (extent.empty) return std::nullopt;
    Point origin = root.stagePosition();
    // Shapes from -20 to 620 on a root at x 100 give an area at x 80, 640 wide.
    return ScreenArea{origin.x + extent.left, origin.y + extent.top, extent.right - extent.left,
                      extent.bottom - extent.top, std::nullopt};
}

}  // namespace

ScreenArea screenAreaOf(const Container& stageRoot) {
    if (const MainRoot* main = findMainRoot(stageRoot))
        if (std::optional<MainRoot::Layout> layout = MainRoot::layoutAt(main->currentStep())) {
            ScreenSize size = MainRoot::screenOf(*layout);
            Point origin = main->stagePosition();
            return {origin.x, origin.y, size.width, size.height, MainRoot::languageAt(main->currentStep())};
        }
    if (const Clip* movie = findMovieRoot(stageRoot))
        if (std::optional<ScreenArea> extent = movieExtent(*movie)) return *extent;
    return {0, 0, kStartupScreen.width, kStartupScreen.height, std::nullopt};
}

}  // namespace clave::window
