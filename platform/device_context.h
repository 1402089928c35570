#pragma once

#include <functional>
#include <map>
#include <memory>

#include "ad_types.h"
#include "device_profile.h"

namespace clave {
class Runtime;
}

namespace clave::platform {

// What the simulated services share: the profile and the way their events
// reach the app, always later, through the stage's event queue.
class DeviceContext {
public:
    DeviceContext(Runtime& runtime, DeviceProfile profile);

    const DeviceProfile& profile() const { return profile_; }

    // Runs fn on target from the event queue, unless target is gone by then.
    template <class T>
    void later(const std::shared_ptr<T>& target, std::function<void(T&)> fn) {
        std::weak_ptr<T> weak = target;
        post([weak, fn = std::move(fn)] {
            if (auto alive = weak.lock()) fn(*alive);
        });
    }

    // Counts a call of an operation, raising an AdServiceError when the
    // profile makes this call fail.
    void call(AdOperation operation);

private:
    void post(std::function<void()> event);

    Runtime& runtime_;
    DeviceProfile profile_;
    std::map<AdOperation, int> calls_;
};

}  // namespace clave::platform
