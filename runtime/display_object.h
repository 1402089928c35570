#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "name_key.h"

namespace clave {

class Container;
class Clip;
class Runtime;
class DisplayObject;

// What a click handler is told: the object that was clicked first and the
// object whose handler is running now (they differ once the click bubbles).
struct ClickEvent {
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
};

using ClickHandler = std::function<void(const ClickEvent&)>;

// A handler's identity: the object that armed it and the handler's name.
// Arming a control again with the same identity adds nothing; two handlers
// with the same body but different names are two handlers.
struct HandlerId {
    const void* owner = nullptr;
    std::string_view name;
    bool operator==(const HandlerId&) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind : std::uint8_t { Button, TextField, Clip, Loader, Container };

    DisplayObject(Runtime& runtime, Kind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Runtime& runtime() const { return *runtime_; }
    Kind kind() const { return kind_; }
    bool isContainer() const { return kind_ == Kind::Clip || kind_ == Kind::Loader || kind_ == Kind::Container; }

    const std::string& name() const { return name_->text; }
    // What its host compares first when finding a child by name.
    std::size_t nameKey() const { return name_->key; }
    void setName(std::string_view name);
    // Names it without a copy, with a name kept at least as long as it is, as
    // its movie's placement names are.
    void setSharedName(const KeyedName& name);

    // The host: the container this object is a child of, or none.
    Container* host() const { return host_; }
    bool onStage() const;

    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    Point stagePosition() const;
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Placed children are made and removed by their host's steps; children
    // added by code stay until code removes them.
    bool placed() const { return placed_; }
    // Among placed children: drawn by layer, then in the order of the layout's placements.
    int layer() const { return layer_; }

    // Returns false, and adds nothing, when a handler of that identity is
    // already armed on this object.
    bool arm(HandlerId id, ClickHandler handler);
    bool armedWith(HandlerId id) const;
    std::size_t handlerCount() const { return handlers().size(); }

    // Whether a point in this object's own coordinates falls on something
    // drawn by it that answers clicks.
    virtual bool hitsLocal(Point local) const;

    // A short description for the driver: the class name of a clip, "button", ...
    virtual std::string describeKind() const = 0;

    struct ArmedHandler {
        HandlerId id;
        ClickHandler body;
    };
    using HandlerList = std::vector<std::shared_ptr<const ArmedHandler>>;
    const HandlerList& handlers() const;

protected:
    // For a clip that a tick can change (one playing, of more than one step)
    // becoming one or ceasing to be: counted by every container above it.
    void countTickable(bool tickable);

private:
    friend class Container;
    Container* host_ = nullptr;
    // Where it is in its host's children, set by the host (after a step's change, only when asked for).
    std::uint32_t indexInHost_ = 0;
    std::uint32_t placementIndex_ = 0;
    int layer_ = 0;
    Kind kind_;
    bool visible_ = true;
    bool placed_ = false;
    std::uint32_t tickables_ = 0;  // playing clips of more than one step in this subtree, itself included
    Runtime* runtime_;
    // Its name: a shared one, or ownName_ once code names it. Most objects are
    // placed, under their placement's name, so they keep no text of their own.
    const KeyedName* name_;
    std::unique_ptr<KeyedName> ownName_;
    Point position_;
    std::unique_ptr<HandlerList> handlers_;  // made with the first, as only controls have any
};

}  // namespace clave
