#include "container.h"

#include <algorithm>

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
        std::size_t index = indexOf(child.get());
        // A placed child brought to the front may now be above placed children that belong above it.
        if (child->placed_) placedMayBeUnordered_ = true;
        if (child->tickables_ > 0) markTickingStale();
        nameKeysValid_ = false;
        auto from = static_cast<std::ptrdiff_t>(index);
        std::rotate(children_.begin() + from, children_.begin() + from + 1, children_.end());
        std::rotate(keys_.begin() + from, keys_.begin() + from + 1, keys_.end());
        movedFrom(index);
        return;
    }
    if (child->host_ != nullptr) child->host_->removeChild(child.get());
    child->placed_ = false;
    attach(child, children_.size());
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    if (!child->placed_) ++codeAdded_;
    nameKeysValid_ = false;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), keyOf(*child));
    // It knows its index; the children above it have moved up by one.
    child->indexInHost_ = static_cast<std::uint32_t>(index);
    if (numberedUpTo_ == index && index + 1 == children_.size()) numberedUpTo_ = static_cast<std::uint32_t>(index + 1);
    else movedFrom(index);
    child->host_ = this;
    countTickables(*child, true);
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

void Container::countTickables(const DisplayObject& child, bool joining) {
    std::int64_t n = child.tickables_;
    if (n == 0) return;
    markTickingStale();
    addTickables(this, joining ? n : -n);
}

void Container::left(std::shared_ptr<DisplayObject> child) {
    if (!child->placed_) --codeAdded_;
    child->host_ = nullptr;
    countTickables(*child, false);
    // The tick under way may list clips of a leaving subtree (playing when it started): they live until
    // it ends. A clip of one step with no children, as a moving mark is, is never listed.
    if (child->isContainer() && mayHoldListedClips(static_cast<const Container&>(*child)))
        runtime().stage().keepUntilTickEnds(std::move(child));
}

void Container::markTickingStale() {
    tickingChildrenStale_ = true;
    runtime().stage().noteTickingChange();
}

Container::Lookups& Container::lookups() const {
    if (!lookups_) lookups_ = std::make_unique<Lookups>();
    return *lookups_;
}

std::span<DisplayObject* const> Container::tickingChildren() const {
    if (tickingChildrenStale_) {
        auto& list = lookups().tickingChildren;
        list.clear();
        for (const auto& c : children_)
            if (c->tickables_ > 0) list.push_back(c.get());
        tickingChildrenStale_ = false;
    }
    if (!lookups_) return {};
    return lookups_->tickingChildren;
}

void Container::arrived(DisplayObject& child) { arrivedInTick(child, arrivalTick()); }

std::uint64_t Container::arrivalTick() const { return onStage() ? runtime().stage().currentTick() : 0; }

void Container::arrivedInTick(DisplayObject& child, std::uint64_t tick) { markArrival(child, tick); }

void Container::renumber() const {
    for (std::size_t i = numberedUpTo_; i < children_.size(); ++i)
        children_[i]->indexInHost_ = static_cast<std::uint32_t>(i);
    numberedUpTo_ = static_cast<std::uint32_t>(children_.size());
}

std::size_t Container::indexOf(const DisplayObject* child) const {
    if (!contains(child)) return children_.size();
    std::size_t index = child->indexInHost_;
    // A stored index below numberedUpTo_ is right, and so is one where the child
    // is found; else the children from where they may have moved are numbered.
    if (index < numberedUpTo_ || (index < children_.size() && children_[index].get() == child)) return index;
    renumber();
    return child->indexInHost_;
}

void Container::removeChild(DisplayObject* child) {
    std::size_t index = indexOf(child);
    if (index == children_.size()) return;
    auto keep = std::move(children_[index]);  // the child may be removing itself from inside its own script
    nameKeysValid_ = false;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    movedFrom(index);
    left(keep);
}

DisplayObject* Container::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* Container::childByName(std::string_view name) const {
    // The keys are read in place of the children, which a look-up would otherwise fetch one by one.
    auto& keys = lookups().nameKeys;
    if (!nameKeysValid_) {
        keys.resize(children_.size());
        for (std::size_t i = 0; i < children_.size(); ++i) keys[i] = children_[i]->nameKey();
        nameKeysValid_ = true;
    }
    const std::size_t key = clave::nameKey(name);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key && children_[i]->name() == name) return children_[i].get();
    return nullptr;
}

void Container::childRenamed(const DisplayObject& child) {
    if (nameKeysValid_) lookups_->nameKeys[indexOf(&child)] = child.nameKey();
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
    std::size_t index = indexOf(child);
    return index == children_.size() ? nullptr : children_[index];
}

bool Container::contains(const DisplayObject* child) const { return child != nullptr && child->host_ == this; }

}  // namespace clave
