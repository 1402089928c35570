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
        std::size_t index = child->indexInHost_;
        // A placed child brought to the front may now be above placed children that belong above it.
        if (child->placed_) placedMayBeUnordered_ = true;
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(index),
                    children_.begin() + static_cast<std::ptrdiff_t>(index) + 1, children_.end());
        renumberFrom(index);
        return;
    }
    if (child->host_ != nullptr) child->host_->removeChild(child.get());
    child->placed_ = false;
    attach(child, children_.size());
}

void Container::changePlaced(std::span<const std::shared_ptr<DisplayObject>> leaving,
                             std::span<const PlacedArrival> arriving) {
    bool removed = false;
    for (const auto& child : leaving) {
        // Code may have taken it off already; then it is no concern of this step.
        if (child->host_ != this) continue;
        child->host_ = nullptr;
        removed = true;
    }
    if (removed) {
        // The leaving children are kept alive by whoever named them, so the pass may drop them.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (children_[i]->host_ != this) continue;
            children_[i]->indexInHost_ = kept;
            if (kept != i) children_[kept] = std::move(children_[i]);
            ++kept;
        }
        children_.resize(kept);
    }
    if (arriving.empty()) return;
    if (placedMayBeUnordered_) placedMayBeUnordered_ = !placedInDrawingOrder();
    if (!placedMayBeUnordered_) {
        mergePlaced(arriving);
    } else {
        // Children brought to the front break the placed order; then each one finds its place alone.
        for (const PlacedArrival& arrival : arriving) insertPlaced(arrival);
    }
}

bool Container::placedInDrawingOrder() const {
    const DisplayObject* previous = nullptr;
    for (const auto& c : children_) {
        if (!c->placed_) continue;
        if (previous != nullptr && !previous->placedBelow(c->layer_, c->placementIndex_)) return false;
        previous = c.get();
    }
    return true;
}

// The placed children are in order, so each arriving one goes right after the
// last placed child below it (or first of all), before the code-added
// children that follow that one: what inserting them one by one would give.
// The merge runs from the top down inside the children's own storage.
void Container::mergePlaced(std::span<const PlacedArrival> arriving) {
    struct Key {
        int layer;
        std::size_t placementIndex;
        const std::shared_ptr<DisplayObject>* child;
    };
    std::vector<Key> sorted;
    sorted.reserve(arriving.size());
    for (const PlacedArrival& arrival : arriving) {
        arrival.child->placed_ = true;
        arrival.child->layer_ = arrival.layer;
        arrival.child->placementIndex_ = arrival.placementIndex;
        sorted.push_back({arrival.layer, arrival.placementIndex, &arrival.child});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
        return a.layer < b.layer || (a.layer == b.layer && a.placementIndex < b.placementIndex);
    });
    std::size_t old = children_.size();
    children_.resize(old + sorted.size());
    std::size_t write = children_.size();
    auto put = [&](std::shared_ptr<DisplayObject> child) {
        child->indexInHost_ = --write;
        children_[write] = std::move(child);
    };
    auto top = sorted.end();  // the arriving ones below `top` are still to be written
    // Writes the arriving ones that go above `placed` (all that are left when it is none).
    auto emitAbove = [&](const DisplayObject* placed) {
        for (; top != sorted.begin(); --top) {
            const Key& highest = *std::prev(top);
            if (placed != nullptr && !placed->placedBelow(highest.layer, highest.placementIndex)) break;
            put(*highest.child);
        }
    };
    for (std::size_t i = old; i-- > 0 && top != sorted.begin();) {
        if (children_[i]->placed_) emitAbove(children_[i].get());
        put(std::move(children_[i]));
    }
    emitAbove(nullptr);
    for (const PlacedArrival& arrival : arriving) {
        arrival.child->host_ = this;
        arrived(*arrival.child);
    }
}

void Container::insertPlaced(const PlacedArrival& arrival) {
    const auto& child = arrival.child;
    child->placed_ = true;
    child->layer_ = arrival.layer;
    child->placementIndex_ = arrival.placementIndex;
    std::size_t index = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->placed_) continue;
        if (!children_[i]->placedBelow(arrival.layer, arrival.placementIndex)) break;
        index = i + 1;
    }
    attach(child, index);
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    renumberFrom(index);
    child->host_ = this;
    arrived(*child);
}

void Container::arrived(DisplayObject& child) {
    if (onStage()) markArrival(child, runtime().stage().currentTick());
}

void Container::renumberFrom(std::size_t index) {
    for (std::size_t i = index; i < children_.size(); ++i) children_[i]->indexInHost_ = i;
}

std::size_t Container::indexOf(const DisplayObject* child) const {
    return contains(child) ? child->indexInHost_ : children_.size();
}

void Container::removeChild(DisplayObject* child) {
    std::size_t index = indexOf(child);
    if (index == children_.size()) return;
    auto keep = children_[index];  // the child may be removing itself from inside its own script
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    renumberFrom(index);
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
    std::size_t index = indexOf(child);
    return index == children_.size() ? nullptr : children_[index];
}

bool Container::contains(const DisplayObject* child) const { return child != nullptr && child->host_ == this; }

}  // namespace clave
