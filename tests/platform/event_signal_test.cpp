/*
 * Checks who hears an emitted event, and when. A listener is identified by its owner together with
 * a name, and listeners are called in the order they were added. The later tests change the set of
 * listeners during an emit or destroy an owner, since a handler is free to do both.
 */
#include "platform/event_signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/loader.h"
#include "tests/support/test_runtime.h"

namespace clave::platform {
namespace {

struct Ping {
    int value = 0;
};

TEST(EventSignal, SameOwnerAndNameListensOnce) {
    EventSignal<Ping> signal;
    std::vector<std::string> heard;
    // Only the addresses of these matter, as owner identities; their values are not read.
    int a = 0, b = 0;
    EXPECT_TRUE(signal.listen(&a, "handler", [&](const Ping&) { heard.push_back("a/handler"); }));
    // The refused handler does not replace the first one: "a/handler again" is missing from what
    // was heard.
    EXPECT_FALSE(signal.listen(&a, "handler", [&](const Ping&) { heard.push_back("a/handler again"); }));
    EXPECT_TRUE(signal.listen(&a, "other", [&](const Ping&) { heard.push_back("a/other"); }));
    EXPECT_TRUE(signal.listen(&b, "handler", [&](const Ping&) { heard.push_back("b/handler"); }));
    signal.emit({});
    signal.emit({});
    EXPECT_EQ(heard, (std::vector<std::string>{"a/handler", "a/other", "b/handler", "a/handler", "a/other",
                                               "b/handler"}));
    EXPECT_TRUE(signal.hasListener(&a, "other"));
    EXPECT_FALSE(signal.hasListener(&b, "other"));
}

TEST(EventSignal, ListenerAddedWhileEmittingWaitsForTheNextEvent) {
    EventSignal<Ping> signal;
    std::vector<int> heard;
    int owner = 0;
    signal.listen(&owner, "first", [&](const Ping& p) {
        heard.push_back(p.value);
        // This runs on both emits, but the second time it is a repeat and adds nothing. So event 1
        // gives 1, and event 2 gives 2 and then 100 + 2 from the listener added during event 1.
        signal.listen(&owner, "second", [&](const Ping& q) { heard.push_back(100 + q.value); });
    });
    signal.emit({1});
    signal.emit({2});
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 102}));
}

TEST(EventSignal, DestroyedDisplayObjectIsNoLongerCalled) {
    testing::TestRuntime rt;
    EventSignal<Ping> signal;
    int calls = 0;
    auto owner = std::make_shared<Loader>(rt.runtime());
    // Given a display object instead of a plain address, the signal follows its lifetime without
    // keeping it alive, so the reset below really destroys it.
    EXPECT_TRUE(signal.listen(*owner, "handler", [&](const Ping&) { ++calls; }));
    signal.emit({});
    owner.reset();
    signal.emit({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST(EventSignal, OwnerDestroyedByAnEarlierHandlerIsSkipped) {
    testing::TestRuntime rt;
    EventSignal<Ping> signal;
    std::vector<std::string> heard;
    auto doomed = std::make_shared<Loader>(rt.runtime());
    int owner = 0;
    signal.listen(&owner, "first", [&](const Ping&) {
        heard.push_back("first");
        // The owner dies after the emit has begun and before its own turn, so a check made once at
        // the start of the emit would come too late.
        doomed.reset();
    });
    signal.listen(*doomed, "second", [&](const Ping&) { heard.push_back("second"); });
    signal.emit({});
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace clave::platform
