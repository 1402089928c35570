#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "display_object.h"

namespace clave {

// A display object with children in drawing order (first is drawn lowest).
class Container : public DisplayObject {
public:
    Container(Runtime& runtime, Kind kind = Kind::Container);
    ~Container() override;

    std::string describeKind() const override { return "container"; }

    // Puts the child on top of the drawing order; a child already here is
    // moved to the top (bring-to-front) and keeps being placed or code-added.
    // A child of another container leaves that one first.
    virtual void addChild(const std::shared_ptr<DisplayObject>& child);
    // Removing something that is not a child does nothing.
    virtual void removeChild(DisplayObject* child);

    std::size_t numChildren() const { return lists_ ? lists_->children.size() : 0; }
    DisplayObject* childAt(std::size_t index) const;
    DisplayObject* childByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> sharedChild(const DisplayObject* child) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const;
    bool contains(const DisplayObject* child) const;

    // The children holding, or being, clips that a tick can change, in drawing
    // order: the stage's tick walks only these.
    std::span<DisplayObject* const> tickingChildren() const;

    template <class T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

protected:
    // A child made by this container's own steps, with its place among the
    // other placed children: by layer, then by placement.
    struct PlacedArrival {
        std::shared_ptr<DisplayObject> child;
        int layer = 0;
        std::size_t placementIndex = 0;
    };
    // A placed child that a step ends, with the place it was given.
    using PlacedLeaving = PlacedArrival;
    // One step's change of placed children, in one pass over the children:
    // the leaving ones that are still here are taken off, and each arriving
    // one goes above the placed children below it and below the children added
    // by code above those. The lists give up their hold on the children they
    // hand over, so that a leaving child is freed the moment it is taken off,
    // while it is still in the cache, and the children of a crowded clip are
    // each visited once. The arriving ones come in `arrivalTick` (see arrivalTick()).
    void changePlaced(std::span<PlacedLeaving> leaving, std::span<PlacedArrival> arriving, std::uint64_t arrivalTick);
    // The tick a child joining now arrives in, for arrivedInTick; 0 off the stage.
    std::uint64_t arrivalTick() const;

private:
    // A child's place among the placed children as one number, so that ordering
    // them is one comparison: its layer, then its placement. Children added by
    // code have kCodeAdded, which no placement reaches.
    using OrderKey = std::uint64_t;
    static constexpr OrderKey kCodeAdded = ~OrderKey{0};
    static OrderKey placedKey(int layer, std::size_t placementIndex) {
        return (OrderKey{static_cast<std::uint32_t>(layer) ^ 0x80000000u} << 32) | placementIndex;
    }
    static OrderKey keyOf(const DisplayObject& child) {
        return child.placed_ ? placedKey(child.layer_, child.placementIndex_) : kCodeAdded;
    }
    // A placed child's order among the placed ones, written into it and kept beside it.
    static void place(DisplayObject& child, int layer, std::size_t placementIndex);

    void attach(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    void insertPlaced(const PlacedArrival& arrival);
    bool replacePlaced(PlacedLeaving& leaving, PlacedArrival& arrival, std::uint64_t arrivalTick);
    bool placedNeighboursAllow(std::size_t k, OrderKey arriving) const;
    // Take off the leaving children still here; they return the lowest index they changed.
    std::size_t removeLeaving(std::span<PlacedLeaving> leaving);
    // With placed children only, in order, found by their keys alone.
    std::size_t removeLeavingInOrder(std::span<PlacedLeaving> leaving);
    template <class Leaving>
    void closeGaps(std::size_t from, Leaving leaving);
    // Returns the lowest index it wrote: the children below it stayed where they were.
    std::size_t mergePlaced(std::span<PlacedArrival> arriving, std::uint64_t arrivalTick);
    // A new placed child's part of joining, done while it is still in the cache from its making.
    void adopt(const PlacedArrival& arrival, std::uint64_t arrivalTick);
    bool placedInDrawingOrder() const;
    // Sets the stored index of each child that may not know it.
    void renumber() const;
    // The children from `index` up may have moved: their stored indices are set again when one is asked for.
    void movedFrom(std::size_t index) {
        if (index < lists_->numberedUpTo) lists_->numberedUpTo = static_cast<std::uint32_t>(index);
    }
    std::size_t indexOf(const DisplayObject* child) const;
    void arrived(DisplayObject& child);
    void arrivedInTick(DisplayObject& child, std::uint64_t tick);
    // A child that left: its counts come off this container's, and inside a tick it lives until the tick ends.
    void left(std::shared_ptr<DisplayObject> child);
    // Its list of ticking children is made again when next asked for, and the stage's listing too.
    void markTickingStale();
    // Keeps the counts of tickable clips above a child that joins or leaves true.
    void countTickables(const DisplayObject& child, bool joining);
    // Adds to the counts of an object and of every container above it.
    static void addTickables(DisplayObject* from, std::int64_t delta);
    friend class DisplayObject;

    void childRenamed(const DisplayObject& child);

    // The children and what is kept beside them, made with the first child:
    // most clips (a moving mark, a note) never hold any, and so stay small.
    struct ChildLists {
        std::vector<std::shared_ptr<DisplayObject>> children;
        // Each child's order key, beside it: a step's change and the order checks
        // read these, and none of the children, which may be many and far apart.
        std::vector<OrderKey> keys;
        // The children below this know their index, and a stored index below it is
        // right; those from here up may not know theirs until one is asked for: a
        // step's change moves many children and is followed by few look-ups, if any.
        // A child placed by a merge stores kUnnumbered until then.
        std::uint32_t numberedUpTo = 0;
        std::uint32_t codeAdded = 0;  // children added by code, which sit among the placed ones
        // Set when a placed child is brought to the front; cleared once the placed children are found in order.
        bool placedMayBeUnordered = false;
        bool nameKeysValid = false;
        bool tickingChildrenStale = false;
        // A key of each child's name, in drawing order, for childByName: made
        // again when next asked for after children come, go or move, but kept
        // when one takes another's place.
        std::vector<std::size_t> nameKeys;
        // Made again from the children when a child holding tickable clips comes, goes or moves.
        std::vector<DisplayObject*> tickingChildren;
    };
    static constexpr std::uint32_t kUnnumbered = ~std::uint32_t{0};
    // The lists, made if this container has none yet.
    ChildLists& lists();
    std::unique_ptr<ChildLists> lists_;
};

}  // namespace clave
