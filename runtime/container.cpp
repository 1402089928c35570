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
    if (lists_)
        for (auto& child : lists_->children) child->host_ = nullptr;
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
        auto& children = lists_->children;
        auto& keys = lists_->keys;
        std::size_t index = indexOf(child.get());
        // A placed child brought to the front may now be above placed children that belong above it.
        if (child->placed_) lists_->placedMayBeUnordered = true;
        if (child->tickables_ > 0) markTickingStale();
        lists_->nameKeysValid = false;
        auto from = static_cast<std::ptrdiff_t>(index);
        std::rotate(children.begin() + from, children.begin() + from + 1, children.end());
        std::rotate(keys.begin() + from, keys.begin() + from + 1, keys.end());
        movedFrom(index);
        return;
    }
    if (child->host_ != nullptr) child->host_->removeChild(child.get());
    child->placed_ = false;
    attach(child, numChildren());
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    lists();
    auto& children = lists_->children;
    auto& keys = lists_->keys;
    if (!child->placed_) ++lists_->codeAdded;
    lists_->nameKeysValid = false;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), child);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), keyOf(*child));
    // It knows its index; the children above it have moved up by one.
    child->indexInHost_ = static_cast<std::uint32_t>(index);
    if (lists_->numberedUpTo == index && index + 1 == children.size())
        lists_->numberedUpTo = static_cast<std::uint32_t>(index + 1);
    else
        movedFrom(index);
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
        if (a->host_ != nullptr) a->host_->lists_->tickingChildrenStale = true;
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
    if (!child->placed_) --lists_->codeAdded;
    child->host_ = nullptr;
    countTickables(*child, false);
    // The tick under way may list clips of a leaving subtree (playing when it started): they live until
    // it ends. A clip of one step with no children, as a moving mark is, is never listed.
    if (child->isContainer() && mayHoldListedClips(static_cast<const Container&>(*child)))
        runtime().stage().keepUntilTickEnds(std::move(child));
}

void Container::markTickingStale() {
    lists_->tickingChildrenStale = true;
    runtime().stage().noteTickingChange();
}

Container::ChildLists& Container::lists() {
    if (!lists_) lists_ = std::make_unique<ChildLists>();
    return *lists_;
}

const std::vector<std::shared_ptr<DisplayObject>>& Container::children() const {
    static const std::vector<std::shared_ptr<DisplayObject>> none;
    return lists_ ? lists_->children : none;
}

std::span<DisplayObject* const> Container::tickingChildren() const {
    if (!lists_) return {};
    if (lists_->tickingChildrenStale) {
        auto& list = lists_->tickingChildren;
        list.clear();
        for (const auto& c : lists_->children)
            if (c->tickables_ > 0) list.push_back(c.get());
        lists_->tickingChildrenStale = false;
    }
    return lists_->tickingChildren;
}

void Container::arrived(DisplayObject& child) { arrivedInTick(child, arrivalTick()); }

std::uint64_t Container::arrivalTick() const { return onStage() ? runtime().stage().currentTick() : 0; }

void Container::arrivedInTick(DisplayObject& child, std::uint64_t tick) { markArrival(child, tick); }

void Container::renumber() const {
    auto& children = lists_->children;
    for (std::size_t i = lists_->numberedUpTo; i < children.size(); ++i)
        children[i]->indexInHost_ = static_cast<std::uint32_t>(i);
    lists_->numberedUpTo = static_cast<std::uint32_t>(children.size());
}

std::size_t Container::indexOf(const DisplayObject* child) const {
    if (!contains(child)) return numChildren();
    auto& children = lists_->children;
    std::size_t index = child->indexInHost_;
    // A stored index below numberedUpTo is right, and so is one where the child
    // is found; else the children from where they may have moved are numbered.
    if (index < lists_->numberedUpTo || (index < children.size() && children[index].get() == child)) return index;
    renumber();
    return child->indexInHost_;
}

void Container::removeChild(DisplayObject* child) {
    std::size_t index = indexOf(child);
    if (index == numChildren()) return;
    auto& children = lists_->children;
    auto& keys = lists_->keys;
    auto keep = std::move(children[index]);  // the child may be removing itself from inside its own script
    lists_->nameKeysValid = false;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    movedFrom(index);
    left(keep);
}

DisplayObject* Container::childAt(std::size_t index) const {
    return index < numChildren() ? lists_->children[index].get() : nullptr;
}

DisplayObject* Container::childByName(std::string_view name) const {
    if (!lists_) return nullptr;
    auto& children = lists_->children;
    // The keys are read in place of the children, which a look-up would otherwise fetch one by one.
    auto& keys = lists_->nameKeys;
    if (!lists_->nameKeysValid) {
        keys.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) keys[i] = children[i]->nameKey();
        lists_->nameKeysValid = true;
    }
    const std::size_t key = clave::nameKey(name);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key && children[i]->name() == name) return children[i].get();
    return nullptr;
}

void Container::childRenamed(const DisplayObject& child) {
    if (lists_->nameKeysValid) lists_->nameKeys[indexOf(&child)] = child.nameKey();
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
    std::size_t index = indexOf(child);
    return index == numChildren() ? nullptr : lists_->children[index];
}

bool Container::contains(const DisplayObject* child) const { return child != nullptr && child->host_ == this; }

}  // namespace clave
