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
    if (object.kind() == DisplayObject::Kind::Loader)
        if (const Clip* content = static_cast<const Loader&>(object).content()) return content;
    if (!object.isContainer()) return nullptr;
    for (const auto& child : static_cast<const Container&>(object).children())
        if (const Clip* found = findMovieRoot(*child)) return found;
    return nullptr;
}

std::optional<ScreenArea> shapesExtent(const Clip& root) {
    const Symbol* symbol = root.symbol();
    if (symbol == nullptr || symbol->shapes.empty()) return std::nullopt;
    double left = symbol->shapes.front().x, top = symbol->shapes.front().y, right = left, bottom = top;
    for (const Shape& s : symbol->shapes) {
        left = std::min(left, s.x);
        top = std::min(top, s.y);
        right = std::max(right, s.x + s.w);
        bottom = std::max(bottom, s.y + s.h);
    }
    if (right <= left || bottom <= top) return std::nullopt;
    Point origin = root.stagePosition();
    return ScreenArea{origin.x + left, origin.y + top, right - left, bottom - top, std::nullopt};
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
        if (std::optional<ScreenArea> extent = shapesExtent(*movie)) return *extent;
    return {0, 0, kPhoneScreen.width, kPhoneScreen.height, std::nullopt};
}

}  // namespace clave::window
