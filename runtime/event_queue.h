#pragma once

#include <deque>
#include <functional>

namespace clave {

// Events posted by platform services, delivered on the main thread between
// ticks in the order posted. An event posted while others are delivered waits
// for the next delivery, so no event is ever delivered inside the call that posted it.
class EventQueue {
public:
    using Event = std::function<void()>;

    void post(Event event) { pending_.push_back(std::move(event)); }

    // Returns how many events ran.
    std::size_t deliverPending() {
        std::size_t count = pending_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Event event = std::move(pending_.front());
            pending_.pop_front();
            event();
        }
        return count;
    }
    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }

private:
    std::deque<Event> pending_;
};

}  // namespace clave
