#pragma once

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

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childAt(std::size_t index) const;
    DisplayObject* childByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> sharedChild(const DisplayObject* child) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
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
    // One step's change of placed children, in one pass over the children:
    // the leaving ones that are still here are taken off, and each arriving
    // one goes above the placed children below it and below the children added
    // by code above those.
    void changePlaced(std::span<const std::shared_ptr<DisplayObject>> leaving, std::span<const PlacedArrival> arriving);

private:
    void attach(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    void insertPlaced(const PlacedArrival& arrival);
    bool replacePlaced(const std::shared_ptr<DisplayObject>& leaving, const PlacedArrival& arrival);
    bool placedNeighboursAllow(std::size_t k, const PlacedArrival& arrival) const;
    // Returns the lowest index it wrote: the children below it stayed where they were.
    std::size_t mergePlaced(std::span<const PlacedArrival> arriving);
    bool placedInDrawingOrder() const;
    void renumberFrom(std::size_t index);
    std::size_t indexOf(const DisplayObject* child) const;
    void arrived(DisplayObject& child);
    // Its list of ticking children is made again when next asked for, and the stage's listing too.
    void markTickingStale();
    // Keeps the counts of tickable clips above a child that joins or leaves true.
    void countTickables(const std::shared_ptr<DisplayObject>& child, bool joining);
    // Adds to the counts of an object and of every container above it.
    static void addTickables(DisplayObject* from, std::int64_t delta);
    friend class DisplayObject;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    // Set when a placed child is brought to the front; cleared once the placed children are found in order.
    bool placedMayBeUnordered_ = false;
    std::uint32_t codeAdded_ = 0;  // children added by code, which sit among the placed ones
    void childRenamed(const DisplayObject& child);
    // A key of each child's name, in drawing order, for childByName: made
    // again when next asked for after children come, go or move, but kept
    // when one takes another's place.
    mutable std::vector<std::size_t> nameKeys_;
    mutable bool nameKeysValid_ = false;
    // Made again from the children when a child holding tickable clips comes, goes or moves.
    mutable std::vector<DisplayObject*> tickingChildren_;
    mutable bool tickingChildrenStale_ = false;
};

}  // namespace clave
