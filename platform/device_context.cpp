/*
 * Counts calls per operation and throws on the one the profile picks. With raise set to the second
 * load, the first load passes, the second throws and the third passes again.
 */
#include "device_context.h"

#include "runtime/runtime.h"

namespace clave::platform {

DeviceContext::DeviceContext(Runtime& runtime, DeviceProfile profile) : runtime_(runtime), profile_(std::move(profile)) {}

void DeviceContext::post(std::function<void()> event) { runtime_.events().post(std::move(event)); }

void DeviceContext::call(AdOperation operation) {
    // A new map entry starts at 0, so the first call counts as 1.
    int n = ++calls_[operation];
    if (profile_.raise && profile_.raise->operation == operation && profile_.raise->call == n)
        throw AdServiceError(std::string("AdServiceError: ") + operationName(operation) + " failed on this device");
}

}  // namespace clave::platform
