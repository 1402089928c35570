#include "container.h"

#include <algorithm>

#include "clip.h"
#include "runtime.h"

namespace clave {

namespace {
// A subtree that comes onto the stage during a tick is not advanced by that tick.
void markArrival(DisplayObject& object, std::uint64_t tick) {
    if (tick == 0 || !object.isContainer()) return;
    auto& container = static_cast<Container&>(object);
    if (object.kind() == DisplayObject::Kind::Clip) static_cast<Clip&>(object).markMovedInTick(tick);
    for (const auto& child : container.children()) markArrival(*child, tick);
}
}  // namespace

Container::Container(Runtime& runtime, Kind kind) : DisplayObject(runtime, kind) {}

Container::~Container() {
    for (auto& child : children_) child->host_ = nullptr;
}

void Container::addChild(const std::shared_ptr<DisplayObject>& child) {
    if (!child) return;
    for (const DisplayObject* a = this; a != nullptr; a = a->host()) {
        if (a == child.get()) {
            runtime().log().write("a display object cannot hold itself or one of its hosts");
            return;
        }
    }
    if (child->host_ == this) {
        auto it = std::find(children_.begin(), children_.end(), child);
        std::rotate(it, it + 1, children_.end());
        return;
    }
    if (child->host_ != nullptr) child->host_->removeChild(child.get());
    child->placed_ = false;
    attach(child, children_.size());
}

void Container::insertPlaced(const std::shared_ptr<DisplayObject>& child, int layer, std::size_t placementIndex) {
    child->placed_ = true;
    child->layer_ = layer;
    child->placementIndex_ = placementIndex;
    std::size_t index = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->placed_) continue;
        if (!children_[i]->placedBelow(layer, placementIndex)) break;
        index = i + 1;
    }
    attach(child, index);
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->host_ = this;
    if (onStage()) markArrival(*child, runtime().stage().currentTick());
}

void Container::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;  // the child may be removing itself from inside its own script
    children_.erase(it);
    keep->host_ = nullptr;
}

DisplayObject* Container::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
    for (const auto& c : children_)
        if (c.get() == child) return c;
    return nullptr;
}

bool Container::contains(const DisplayObject* child) const { return child != nullptr && child->host_ == this; }

}  // namespace clave
