#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display_object.h"

namespace clave::platform {

// One kind of event of a device service, with the handlers listening to it.
//
// A handler's identity is (owner, name), as for armed click handlers:
// listening again with the same identity adds nothing, so each later event
// still runs that handler once; two names are two handlers. Services call
// emit() only from an event taken off the stage's event queue, never inside
// the call that caused it, so a handler attached right after a call still
// hears that call's outcome.
template <class Event>
class EventSignal {
public:
    using Handler = std::function<void(const Event&)>;

    // The handler is dropped once the owning display object is destroyed.
    bool listen(const DisplayObject& owner, std::string_view name, Handler handler) {
        return add(&owner, name, owner.weak_from_this(), std::move(handler));
    }
    // For owners that are not display objects: they must outlive the signal
    // or never be destroyed while an event can still come.
    bool listen(const void* owner, std::string_view name, Handler handler) {
        return add(owner, name, {}, std::move(handler));
    }

    bool hasListener(const void* owner, std::string_view name) const {
        for (const auto& l : listeners_)
            if (l->owner == owner && l->name == name) return true;
        return false;
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Runs the handlers attached before this call, in the order attached.
    void emit(const Event& event) {
        dropGone();
        auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (l->guarded && l->guard.expired()) continue;  // its owner went away in an earlier handler
            l->handler(event);
        }
    }

private:
    struct Listener {
        const void* owner;
        std::string name;
        std::weak_ptr<const void> guard;
        bool guarded;
        Handler handler;
    };

    bool add(const void* owner, std::string_view name, std::weak_ptr<const void> guard, Handler handler) {
        dropGone();  // a new owner may sit at the address of one that went away
        if (hasListener(owner, name)) return false;
        // An owner not held by a shared pointer has no guard; it is trusted to stay.
        bool guarded = !guard.expired();
        listeners_.push_back(std::make_shared<const Listener>(
            Listener{owner, std::string(name), std::move(guard), guarded, std::move(handler)}));
        return true;
    }

    void dropGone() {
        std::erase_if(listeners_, [](const auto& l) { return l->guarded && l->guard.expired(); });
    }

    std::vector<std::shared_ptr<const Listener>> listeners_;
};

}  // namespace clave::platform
