// A container's placed children: how one step's change takes some off and puts others in their order.
#include <algorithm>
#include <array>
#include <utility>

#include "container.h"
#include "runtime.h"

namespace clave {

namespace {
struct Ranked {
    std::uint64_t key;
    std::shared_ptr<DisplayObject>* child;
};

// Room for one change's lists, kept from change to change; a change runs no script, so one room serves all.
struct ChangeRoom {
    std::vector<Ranked> ranked;
    std::vector<Ranked> spare;
};

ChangeRoom& changeRoom() {
    thread_local ChangeRoom room;
    return room;
}

std::uint32_t layerBits(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t placementBits(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

// Puts a step's list in drawing order. Steps list their changes in the
// layout's order and layouts use few layers: then a stable pass by layer
// does, with no sorting.
void toDrawingOrder(std::vector<Ranked>& items, std::vector<Ranked>& spare) {
    constexpr std::size_t kFewLayers = 8;
    std::array<std::uint32_t, kFewLayers> layers{};
    std::array<std::size_t, kFewLayers> counts{};
    std::size_t layerCount = 0;
    bool fewInLayoutOrder = true;
    for (std::size_t i = 0; i < items.size() && fewInLayoutOrder; ++i) {
        if (i > 0 && placementBits(items[i - 1].key) >= placementBits(items[i].key)) fewInLayoutOrder = false;
        std::uint32_t layer = layerBits(items[i].key);
        auto end = layers.begin() + static_cast<std::ptrdiff_t>(layerCount);
        if (auto known = std::find(layers.begin(), end, layer); known != end) {
            ++counts[static_cast<std::size_t>(known - layers.begin())];
        } else if (layerCount < kFewLayers) {
            layers[layerCount] = layer;
            counts[layerCount++] = 1;
        } else {
            fewInLayoutOrder = false;
        }
    }
    if (!fewInLayoutOrder) {
        std::sort(items.begin(), items.end(), [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
        return;
    }
    if (layerCount <= 1) return;
    // Where each layer's run starts, the layers taken from the lowest.
    std::array<std::size_t, kFewLayers> start{};
    std::size_t next = 0;
    for (std::size_t done = 0; done < layerCount; ++done) {
        std::size_t lowest = kFewLayers;
        for (std::size_t l = 0; l < layerCount; ++l)
            if (counts[l] != 0 && (lowest == kFewLayers || layers[l] < layers[lowest])) lowest = l;
        start[lowest] = next;
        next += counts[lowest];
        counts[lowest] = 0;
    }
    spare.resize(items.size());
    for (const Ranked& item : items) {
        auto l = static_cast<std::size_t>(
            std::find(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(layerCount), layerBits(item.key)) -
            layers.begin());
        spare[start[l]++] = item;
    }
    items.swap(spare);
}
}  // namespace

void Container::place(DisplayObject& child, int layer, std::size_t placementIndex) {
    child.placed_ = true;
    child.layer_ = layer;
    child.placementIndex_ = static_cast<std::uint32_t>(placementIndex);
}

void Container::changePlaced(std::span<PlacedLeaving> leaving, std::span<PlacedArrival> arriving,
                             std::uint64_t arrivalTick) {
    lists();
    if (leaving.size() == 1 && arriving.size() == 1 && replacePlaced(leaving.front(), arriving.front(), arrivalTick))
        return;
    lists_->nameKeysValid = false;
    std::size_t changedFrom = leaving.empty() ? lists_->children.size() : removeLeaving(leaving);
    if (!arriving.empty() && lists_->placedMayBeUnordered) lists_->placedMayBeUnordered = !placedInDrawingOrder();
    if (lists_->placedMayBeUnordered) {
        movedFrom(changedFrom);
        // Children brought to the front break the placed order; then each one finds its place alone.
        for (const PlacedArrival& arrival : arriving) insertPlaced(arrival);
        return;
    }
    if (!arriving.empty()) changedFrom = std::min(changedFrom, mergePlaced(arriving, arrivalTick));
    movedFrom(changedFrom);
}

// One pass up from `from`: each child that `leaving(index)` names by the list's
// hold on it is taken off, and the list lets it go; emptied slots are passed
// over; the children above close the gaps.
template <class Leaving>
void Container::closeGaps(std::size_t from, Leaving leaving) {
    auto& children = lists_->children;
    auto& keys = lists_->keys;
    std::size_t write = from;
    for (std::size_t read = from; read < children.size(); ++read) {
        if (!children[read]) continue;
        if (std::shared_ptr<DisplayObject>* held = leaving(read)) {
            left(std::move(children[read]));
            held->reset();
            continue;
        }
        if (write != read) {
            children[write] = std::move(children[read]);
            keys[write] = keys[read];
        }
        ++write;
    }
    children.resize(write);
    keys.resize(write);
}

// The placed children are in order, and so are the leaving ones once sorted:
// each is found by its key in one pass up from where the lowest may be. Those found
// otherwise (added by code since, or while the order is broken) are found by
// their index. The children above close the gaps.
std::size_t Container::removeLeaving(std::span<PlacedLeaving> leaving) {
    if (lists_->codeAdded == 0 && !lists_->placedMayBeUnordered) return removeLeavingInOrder(leaving);
    auto& children = lists_->children;
    auto& room = changeRoom();
    auto& byKey = room.ranked;
    byKey.clear();
    std::size_t from = lists_->numberedUpTo;
    bool numbered = false;
    for (PlacedLeaving& entry : leaving) {
        auto& child = entry.child;
        // Code may have taken it off already; then it is no concern of this step.
        if (child->host_ != this) continue;
        std::size_t stored = child->indexInHost_;
        if (child->placed_ && !lists_->placedMayBeUnordered) {
            // Its stored index, where right, tells the pass where it can start.
            if (stored < children.size() && children[stored] == child) from = std::min(from, stored);
            byKey.push_back({keyOf(*child), &child});
            continue;
        }
        // Numbered before the first slot is emptied, as numbering reads every child from where it starts.
        if (!numbered) renumber();
        numbered = true;
        std::size_t index = child->indexInHost_;
        from = std::min(from, index);
        left(std::move(children[index]));
        child.reset();
    }
    toDrawingOrder(byKey, room.spare);
    auto next = byKey.begin();
    closeGaps(from, [&](std::size_t read) -> std::shared_ptr<DisplayObject>* {
        return next != byKey.end() && lists_->keys[read] == next->key ? (next++)->child : nullptr;
    });
    return from;
}

// Every child is placed and the keys rise: the leaving ones are found by the
// keys of their placements, and none of them is read until it is taken off.
// One whose key is passed by, or held by another child, is not here.
std::size_t Container::removeLeavingInOrder(std::span<PlacedLeaving> leaving) {
    auto& keys = lists_->keys;
    auto& room = changeRoom();
    auto& byKey = room.ranked;
    byKey.clear();
    for (PlacedLeaving& entry : leaving) byKey.push_back({placedKey(entry.layer, entry.placementIndex), &entry.child});
    toDrawingOrder(byKey, room.spare);
    const std::size_t from =
        static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), byKey.front().key) - keys.begin());
    auto next = byKey.begin();
    closeGaps(from, [&](std::size_t read) -> std::shared_ptr<DisplayObject>* {
        while (next != byKey.end() && next->key < keys[read]) ++next;
        bool here = next != byKey.end() && next->key == keys[read] && lists_->children[read] == *next->child;
        return here ? (next++)->child : nullptr;
    });
    return from;
}

// One placed child leaving and one arriving where it was, as when a mark moves on
// by a placement of its own: the arriving one takes its slot, nothing else moves.
bool Container::replacePlaced(PlacedLeaving& leaving, PlacedArrival& arrival, std::uint64_t arrivalTick) {
    auto& keys = lists_->keys;
    const auto& gone = leaving.child;
    if (lists_->placedMayBeUnordered || gone->host_ != this || !gone->placed_) return false;
    std::size_t k = indexOf(gone.get());
    const OrderKey key = placedKey(arrival.layer, arrival.placementIndex);
    // With placed children only, in order, nothing lies between two placements next to each
    // other on one layer (no other child has the arriving one's placement); else the
    // neighbours tell.
    bool nextToIt = lists_->codeAdded == 0 && layerBits(keys[k]) == layerBits(key) &&
                    (keys[k] + 1 == key || key + 1 == keys[k]);
    if (!nextToIt && !placedNeighboursAllow(k, key)) return false;
    DisplayObject& child = *arrival.child;
    adopt(arrival, arrivalTick);
    child.indexInHost_ = static_cast<std::uint32_t>(k);
    left(std::exchange(lists_->children[k], std::move(arrival.child)));
    leaving.child.reset();
    keys[k] = key;
    if (lists_->nameKeysValid) lists_->nameKeys[k] = child.nameKey();
    return true;
}

// What merging would give: right after the last placed child below it, which
// must be the one just under k, and below the next placed child above k.
bool Container::placedNeighboursAllow(std::size_t k, OrderKey arriving) const {
    auto& keys = lists_->keys;
    if (k > 0 && !(keys[k - 1] != kCodeAdded && keys[k - 1] < arriving)) return false;
    for (std::size_t i = k + 1; i < keys.size(); ++i)
        if (keys[i] != kCodeAdded) return keys[i] > arriving;
    return true;
}

bool Container::placedInDrawingOrder() const {
    OrderKey previous = 0;
    bool any = false;
    for (OrderKey key : lists_->keys) {
        if (key == kCodeAdded) continue;
        if (any && previous >= key) return false;
        previous = key;
        any = true;
    }
    return true;
}

// The placed children are in order, so each arriving one goes right after the
// last placed child below it (or first of all), before the code-added
// children that follow that one: what inserting them one by one would give.
// The merge runs from the top down inside the children's own storage.
std::size_t Container::mergePlaced(std::span<PlacedArrival> arriving, std::uint64_t arrivalTick) {
    auto& children = lists_->children;
    auto& keys = lists_->keys;
    // The newest first, as the most likely to be still in the cache.
    for (auto arrival = arriving.rbegin(); arrival != arriving.rend(); ++arrival) adopt(*arrival, arrivalTick);
    auto& room = changeRoom();
    auto& sorted = room.ranked;
    sorted.clear();
    for (PlacedArrival& arrival : arriving)
        sorted.push_back({placedKey(arrival.layer, arrival.placementIndex), &arrival.child});
    toDrawingOrder(sorted, room.spare);
    std::size_t old = children.size();
    children.resize(old + sorted.size());
    keys.resize(children.size());
    std::size_t write = children.size();
    auto top = sorted.end();  // the arriving ones below `top` are still to be written
    // Writes the highest arriving ones while `above` says they go above where the merge is.
    auto emitWhile = [&](auto above) {
        for (; top != sorted.begin() && above(std::prev(top)->key); --top) {
            --write;
            children[write] = std::move(*std::prev(top)->child);
            keys[write] = std::prev(top)->key;
        }
    };
    for (std::size_t i = old; i-- > 0 && top != sorted.begin();) {
        if (const OrderKey placed = keys[i]; placed != kCodeAdded)
            emitWhile([placed](OrderKey key) { return key > placed; });
        --write;
        children[write] = std::move(children[i]);
        keys[write] = keys[i];
    }
    // The rest go below every placed child.
    emitWhile([](OrderKey) { return true; });
    return write;
}

// Its index is left unset: a merge moves it, and a replacement sets it after.
void Container::adopt(const PlacedArrival& arrival, std::uint64_t arrivalTick) {
    DisplayObject& child = *arrival.child;
    place(child, arrival.layer, arrival.placementIndex);
    child.indexInHost_ = kUnnumbered;
    child.host_ = this;
    countTickables(child, true);
    arrivedInTick(child, arrivalTick);
}

void Container::insertPlaced(const PlacedArrival& arrival) {
    auto& keys = lists_->keys;
    place(*arrival.child, arrival.layer, arrival.placementIndex);
    const OrderKey key = placedKey(arrival.layer, arrival.placementIndex);
    std::size_t index = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == kCodeAdded) continue;
        if (keys[i] > key) break;
        index = i + 1;
    }
    attach(arrival.child, index);
}

}  // namespace clave
