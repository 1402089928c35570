#include "container.h"

#include <algorithm>
#include <array>

#include "clip.h"
#include "name_key.h"
#include "runtime.h"

namespace clave {

namespace {
bool mayHoldListedClips(const Container& subtree) {
    if (subtree.numChildren() > 0) return true;
    return subtree.kind() == DisplayObject::Kind::Clip && static_cast<const Clip&>(subtree).totalSteps() > 1;
}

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
        if (child->tickables_ > 0) markTickingStale();
        nameKeysValid_ = false;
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
    if (leaving.size() == 1 && arriving.size() == 1 && replacePlaced(leaving.front(), arriving.front())) return;
    nameKeysValid_ = false;
    std::size_t lowest = children_.size();  // of the leaving children still here
    for (const auto& child : leaving) {
        // Code may have taken it off already; then it is no concern of this step.
        if (child->host_ != this) continue;
        lowest = std::min<std::size_t>(lowest, child->indexInHost_);
        if (!child->placed_) --codeAdded_;
        child->host_ = nullptr;
        countTickables(child, false);
        // The leaving children are kept alive by whoever named them, so their slots may be emptied.
        children_[child->indexInHost_].reset();
    }
    // Closing the gaps moves only pointers; each child's index is set once, below or by the merge.
    if (lowest < children_.size())
        children_.erase(std::remove(children_.begin() + static_cast<std::ptrdiff_t>(lowest), children_.end(), nullptr),
                        children_.end());
    std::size_t unnumbered = std::min(lowest, children_.size());  // children from here on need their index set
    if (!arriving.empty() && placedMayBeUnordered_) {
        renumberFrom(unnumbered);
        unnumbered = children_.size();
        placedMayBeUnordered_ = !placedInDrawingOrder();
    }
    if (arriving.empty() || placedMayBeUnordered_) {
        renumberFrom(unnumbered);
        // Children brought to the front break the placed order; then each one finds its place alone.
        for (const PlacedArrival& arrival : arriving) insertPlaced(arrival);
        return;
    }
    std::size_t moved = mergePlaced(arriving);
    for (std::size_t i = unnumbered; i < moved; ++i) children_[i]->indexInHost_ = static_cast<std::uint32_t>(i);
}

// One placed child leaving and one arriving where it was, as when a mark moves on
// by a placement of its own: the arriving one takes its slot, nothing else moves.
bool Container::replacePlaced(const std::shared_ptr<DisplayObject>& leaving, const PlacedArrival& arrival) {
    if (placedMayBeUnordered_ || leaving->host_ != this || !leaving->placed_) return false;
    std::size_t k = leaving->indexInHost_;
    // With placed children only, in order, nothing lies between two placements next to each
    // other on one layer (no other child has the arriving one's placement); else the
    // neighbours tell.
    bool nextToIt = codeAdded_ == 0 && leaving->layer_ == arrival.layer &&
                    (leaving->placementIndex_ + std::size_t{1} == arrival.placementIndex ||
                     arrival.placementIndex + 1 == leaving->placementIndex_);
    if (!nextToIt && !placedNeighboursAllow(k, arrival)) return false;
    leaving->host_ = nullptr;
    countTickables(leaving, false);
    const auto& child = arrival.child;
    child->placed_ = true;
    child->layer_ = arrival.layer;
    child->placementIndex_ = static_cast<std::uint32_t>(arrival.placementIndex);
    child->indexInHost_ = static_cast<std::uint32_t>(k);
    children_[k] = child;
    if (nameKeysValid_) nameKeys_[k] = child->nameKey();
    child->host_ = this;
    countTickables(child, true);
    arrived(*child);
    return true;
}

// What merging would give: right after the last placed child below it, which
// must be the one just under k, and below the next placed child above k.
bool Container::placedNeighboursAllow(std::size_t k, const PlacedArrival& arrival) const {
    if (k > 0 && !(children_[k - 1]->placed_ && children_[k - 1]->placedBelow(arrival.layer, arrival.placementIndex)))
        return false;
    for (std::size_t i = k + 1; i < children_.size(); ++i) {
        if (!children_[i]->placed_) continue;
        return !children_[i]->placedBelow(arrival.layer, arrival.placementIndex);
    }
    return true;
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
std::size_t Container::mergePlaced(std::span<const PlacedArrival> arriving) {
    struct Key {
        int layer;
        std::size_t placementIndex;
        const std::shared_ptr<DisplayObject>* child;
    };
    std::vector<Key> sorted;
    sorted.reserve(arriving.size());
    // Steps list their arrivals in the layout's order, and layouts use few
    // layers: then taking them layer by layer puts them in drawing order.
    constexpr std::size_t kFewLayers = 8;
    std::array<int, kFewLayers> layers{};
    std::size_t layerCount = 0;
    bool inLayoutOrder = true;
    for (std::size_t i = 0; i < arriving.size(); ++i) {
        const PlacedArrival& arrival = arriving[i];
        arrival.child->placed_ = true;
        arrival.child->layer_ = arrival.layer;
        arrival.child->placementIndex_ = static_cast<std::uint32_t>(arrival.placementIndex);
        if (i > 0 && arriving[i - 1].placementIndex >= arrival.placementIndex) inLayoutOrder = false;
        if (!inLayoutOrder || layerCount > kFewLayers) continue;
        auto known = std::find(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(layerCount), arrival.layer);
        if (known != layers.begin() + static_cast<std::ptrdiff_t>(layerCount)) continue;
        if (layerCount < kFewLayers) layers[layerCount] = arrival.layer;
        ++layerCount;
    }
    if (inLayoutOrder && layerCount <= kFewLayers) {
        std::sort(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(layerCount));
        for (std::size_t l = 0; l < layerCount; ++l)
            for (const PlacedArrival& arrival : arriving)
                if (arrival.layer == layers[l]) sorted.push_back({arrival.layer, arrival.placementIndex, &arrival.child});
    } else {
        for (const PlacedArrival& arrival : arriving)
            sorted.push_back({arrival.layer, arrival.placementIndex, &arrival.child});
        std::sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
            return a.layer < b.layer || (a.layer == b.layer && a.placementIndex < b.placementIndex);
        });
    }
    std::size_t old = children_.size();
    children_.resize(old + sorted.size());
    std::size_t write = children_.size();
    auto put = [&](std::shared_ptr<DisplayObject> child) {
        child->indexInHost_ = static_cast<std::uint32_t>(--write);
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
        countTickables(arrival.child, true);
        arrived(*arrival.child);
    }
    return write;
}

void Container::insertPlaced(const PlacedArrival& arrival) {
    const auto& child = arrival.child;
    child->placed_ = true;
    child->layer_ = arrival.layer;
    child->placementIndex_ = static_cast<std::uint32_t>(arrival.placementIndex);
    std::size_t index = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->placed_) continue;
        if (!children_[i]->placedBelow(arrival.layer, arrival.placementIndex)) break;
        index = i + 1;
    }
    attach(child, index);
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    if (!child->placed_) ++codeAdded_;
    nameKeysValid_ = false;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    renumberFrom(index);
    child->host_ = this;
    countTickables(child, true);
    arrived(*child);
}

void Container::addTickables(DisplayObject* from, std::int64_t delta) {
    for (DisplayObject* a = from; a != nullptr; a = a->host_) {
        bool had = a->tickables_ > 0;
        a->tickables_ = static_cast<std::uint32_t>(a->tickables_ + delta);
        if (had == (a->tickables_ > 0)) continue;
        // One whose subtree starts or stops holding tickable clips joins or leaves its host's list.
        if (a->host_ != nullptr) a->host_->tickingChildrenStale_ = true;
        // The stage lists again even when it has no host: it may be a subtree taken off in this tick.
        a->runtime().stage().noteTickingChange();
    }
}

void Container::countTickables(const std::shared_ptr<DisplayObject>& child, bool joining) {
    // The tick under way may list clips of a leaving subtree (playing when it started): they live until
    // it ends. A clip of one step with no children, as a moving mark is, is never listed.
    if (!joining && child->isContainer() && mayHoldListedClips(static_cast<const Container&>(*child)))
        runtime().stage().keepUntilTickEnds(child);
    std::int64_t n = child->tickables_;
    if (n == 0) return;
    markTickingStale();
    addTickables(this, joining ? n : -n);
}

void Container::markTickingStale() {
    tickingChildrenStale_ = true;
    runtime().stage().noteTickingChange();
}

std::span<DisplayObject* const> Container::tickingChildren() const {
    if (tickingChildrenStale_) {
        tickingChildren_.clear();
        for (const auto& c : children_)
            if (c->tickables_ > 0) tickingChildren_.push_back(c.get());
        tickingChildrenStale_ = false;
    }
    return tickingChildren_;
}

void Container::arrived(DisplayObject& child) {
    if (onStage()) markArrival(child, runtime().stage().currentTick());
}

void Container::renumberFrom(std::size_t index) {
    for (std::size_t i = index; i < children_.size(); ++i) children_[i]->indexInHost_ = static_cast<std::uint32_t>(i);
}

std::size_t Container::indexOf(const DisplayObject* child) const {
    return contains(child) ? child->indexInHost_ : children_.size();
}

void Container::removeChild(DisplayObject* child) {
    std::size_t index = indexOf(child);
    if (index == children_.size()) return;
    auto keep = children_[index];  // the child may be removing itself from inside its own script
    nameKeysValid_ = false;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    renumberFrom(index);
    if (!keep->placed_) --codeAdded_;
    keep->host_ = nullptr;
    countTickables(keep, false);
}

DisplayObject* Container::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* Container::childByName(std::string_view name) const {
    // The keys are read in place of the children, which a look-up would otherwise fetch one by one.
    if (!nameKeysValid_) {
        nameKeys_.resize(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i) nameKeys_[i] = children_[i]->nameKey();
        nameKeysValid_ = true;
    }
    const std::size_t key = clave::nameKey(name);
    for (std::size_t i = 0; i < nameKeys_.size(); ++i)
        if (nameKeys_[i] == key && children_[i]->name() == name) return children_[i].get();
    return nullptr;
}

void Container::childRenamed(const DisplayObject& child) {
    if (nameKeysValid_) nameKeys_[child.indexInHost_] = child.nameKey();
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
    std::size_t index = indexOf(child);
    return index == children_.size() ? nullptr : children_[index];
}

bool Container::contains(const DisplayObject* child) const { return child != nullptr && child->host_ == this; }

}  // namespace clave
