/*
 * Gives displayed objects a name, a position relative to their host and a list of click handlers.
 * Stage membership and stage position are worked out on demand by walking up the host_ links, so
 * both follow a change of host without any update. A rename is also passed on to the host.
 */
#include "display_object.h"

#include "block_pool.h"
#include "container.h"
#include "runtime.h"

namespace clave {

namespace {
// Shared by objects not yet named, so name_ is never null and name() needs no check.
const KeyedName& unnamed() {
    static const KeyedName name{std::string{}};
    return name;
}
}  // namespace

DisplayObject::DisplayObject(Runtime& runtime, Kind kind) : kind_(kind), runtime_(&runtime), name_(&unnamed()) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setName(std::string_view name) {
    // The new text is copied before the old name is freed, so `name` may view this object's own
    // current name.
    ownName_ = std::make_unique<KeyedName>(std::string(name));
    name_ = ownName_.get();
    if (host_ != nullptr) host_->childRenamed(*this);
}

void DisplayObject::setSharedName(const KeyedName& name) {
    name_ = &name;
    ownName_.reset();
    if (host_ != nullptr) host_->childRenamed(*this);
}

void DisplayObject::countTickable(bool tickable) { Container::addTickables(this, tickable ? 1 : -1); }

bool DisplayObject::onStage() const {
    const DisplayObject* top = this;
    while (top->host_ != nullptr) top = top->host_;
    return top == &runtime_->stage().root();
}

Point DisplayObject::stagePosition() const {
    Point p = position_;
    // Only offsets add up: (5, 5) in a host at (10, 0) gives (15, 5).
    for (const DisplayObject* h = host_; h != nullptr; h = h->host_) {
        p.x += h->position_.x;
        p.y += h->position_.y;
    }
    return p;
}

bool DisplayObject::arm(HandlerId id, ClickHandler handler) {
    if (armedWith(id)) return false;
    // Made from a whole ArmedHandler: clang 14 cannot yet build an aggregate from a list of its members' values.
    if (!handlers_) handlers_ = std::make_unique<HandlerList>();
    handlers_->push_back(
        std::allocate_shared<ArmedHandler>(PooledAllocator<ArmedHandler>{}, ArmedHandler{id, std::move(handler)}));
    return true;
}

bool DisplayObject::armedWith(HandlerId id) const {
    for (const auto& h : handlers())
        if (h->id == id) return true;
    return false;
}

const DisplayObject::HandlerList& DisplayObject::handlers() const {
    // Lets callers loop over a reference even when nothing was armed.
    static const HandlerList none;
    return handlers_ ? *handlers_ : none;
}

bool DisplayObject::hitsLocal(Point) const { return false; }

}  // namespace clave
