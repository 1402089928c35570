#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "tests/support/test_runtime.h"

namespace clave::platform::testing {

// A device on a test runtime, with a log of the events its listeners heard.
class DeviceTest : public ::testing::Test {
protected:
    void makeDevice(const std::string& settings = "") {
        DeviceProfile profile;
        std::string error;
        ASSERT_TRUE(settings.empty() || profile.apply(settings, error)) << error;
        device = std::make_unique<Device>(rt.runtime(), profile);
    }
    // One delivery of the events posted so far, as one display tick makes.
    void deliver() { rt.runtime().events().deliverPending(); }
    // Delivers until nothing more is posted.
    void settle() {
        for (int i = 0; i < 100 && !rt.runtime().events().empty(); ++i) deliver();
    }
    // A listener body that records what it heard.
    template <class Event>
    auto record(const std::string& what) {
        return [this, what](const Event&) { heard.push_back(what); };
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    clave::testing::TestRuntime rt;
    std::unique_ptr<Device> device;
    std::vector<std::string> heard;
    const int owner = 0;  // identity of the test's listeners
};

}  // namespace clave::platform::testing
