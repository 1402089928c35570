/*
 * Makes a step script, a click handler and a posted event each throw, and checks that every
 * failure ends as one log line while the handler and the event queued behind them still run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/test_runtime.h"

namespace clave::testing {
namespace {

const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 4, "placements": [{"name": "btn", "symbol": "b", "from": 1, "to": 4}]},
    "b": {"kind": "button", "shapes": [{"w": 10, "h": 10}]}
  }
})";

// App code that throws ends only itself: one debug line says where, and the run goes on.
TEST(UncaughtErrors, EndOnlyTheCodeThatRaisedThem) {
    TestRuntime t;
    Clip* root = t.start(kMovie);
    ASSERT_NE(root, nullptr);
    Probe::hook() = [](Probe&, int step) {
        if (step == 2) throw std::runtime_error("step failed");
    };
    DisplayObject* btn = root->childByName("btn");
    btn->arm({nullptr, "failing"}, [](const ClickEvent&) { throw std::runtime_error("click failed"); });
    bool laterHandlerRan = false;
    btn->arm({nullptr, "later"}, [&](const ClickEvent&) { laterHandlerRan = true; });
    t.runtime().events().post([] { throw std::logic_error("event failed"); });
    bool laterEventRan = false;
    t.runtime().events().post([&] { laterEventRan = true; });

    // The order of these calls fixes the order of the log: sendTo runs the step's hook at once,
    // the click runs both handlers, and the events wait for the frame.
    root->sendTo(2);
    t.runtime().stage().click(*btn);
    t.runtime().stage().frame();

    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{
                               "root@2",
                               "uncaught error in Probe at step 2: step failed",
                               "uncaught error in click handler failing: click failed",
                               "uncaught error in an event: event failed",
                           }));
    // sendTo leaves the clip stopped, so the frame does not move it on.
    EXPECT_EQ(root->currentStep(), 2);
    EXPECT_TRUE(laterHandlerRan);
    EXPECT_TRUE(laterEventRan);
    // The hook threw from inside sendTo, and the count of sends under way must come back to zero
    // all the same.
    EXPECT_EQ(t.runtime().sendDepth(), 0);
}

}  // namespace
}  // namespace clave::testing
