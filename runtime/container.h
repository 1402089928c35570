#pragma once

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

    template <class T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

protected:
    // Adds a child made by this container's own steps, ordered by its layer and
    // placement among the other placed children, below the children added by
    // code above them.
    void insertPlaced(const std::shared_ptr<DisplayObject>& child, int layer, std::size_t placementIndex);

private:
    void attach(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace clave
