#pragma once

#include <deque>
#include <functional>
#include <string>

#include "guarded_call.h"

namespace clave {

// Events posted by platform services, delivered on the main thread between
// ticks in the order posted. An event posted while others are delivered waits
// for the next delivery, so no event is ever delivered inside the call that posted it.
class EventQueue {
public:
    using Event = std::function<void()>;

    void post(Event event) { pending_.push_back(std::move(event)); }
    // Where an error escaping an event goes; without one it is dropped.
    void setErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }

    // Returns how many events ran.
    std::size_t deliverPending() {
        std::size_t count = pending_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Event event = std::move(pending_.front());
            pending_.pop_front();
            guardedCall(event, [] { return std::string("an event"); }, [this](const std::string& line) {
                if (errorSink_) errorSink_(line);
            });
        }
        return count;
    }
    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }

private:
    std::deque<Event> pending_;
    std::function<void(const std::string&)> errorSink_;
};

}  // namespace clave
