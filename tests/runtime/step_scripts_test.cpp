#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/step_scripts.h"

namespace clave::testing {
namespace {

// Scripts on steps 2, 3 and 7 of a clip; each writes its step when it runs.
class StepScriptsLookUp : public ::testing::Test {
protected:
    void SetUp() override {
        for (int step : {7, 2, 3}) scripts.bind(step, [this, step] { ran.push_back(step); });
    }
    std::vector<int> showing(const std::vector<int>& steps) {
        ran.clear();
        for (int step : steps) scripts.runAt(step, [](const StepScripts::Script& s) { s(); });
        return ran;
    }
    StepScripts scripts;
    std::vector<int> ran;
};

TEST_F(StepScriptsLookUp, RunsEachStepsOwnScriptWhicheverWayTheStepsCome) {
    struct Case {
        const char* how;
        std::vector<int> steps;
        std::vector<int> ran;
    };
    const Case cases[] = {
        {"step by step, round to step 1 and on", {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3}, {2, 3, 7, 2, 3}},
        {"jumps forward and back", {7, 2, 9, 3, 3, 1, 7}, {7, 2, 3, 3, 7}},
        {"steps outside the scripted ones", {0, -4, 100000, 8, 6}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(showing(c.steps), c.ran) << c.how;
}

TEST_F(StepScriptsLookUp, ABindingReplacesTheStepsScript) {
    scripts.bind(3, [this] { ran.push_back(30); });
    scripts.bind(5, {});  // an empty script runs nothing
    EXPECT_EQ(showing({2, 3, 4, 5, 6, 7}), (std::vector<int>{2, 30, 7}));
}

// A script that binds scripts while it runs, its own step's among them, runs
// to its end unharmed, and the new bindings hold from then on. Its captures
// are small enough to live inside the script's own storage, which the
// sanitizer build watches.
TEST(StepScriptsWhileRunning, BindingsMadeByARunningScriptTakeEffectAfterIt) {
    StepScripts scripts;
    std::vector<std::string> ran;
    scripts.bind(1, [&scripts, &ran] {
        for (int step = 2; step <= 40; ++step) scripts.bind(step, [&ran, step] { ran.push_back(std::to_string(step)); });
        scripts.bind(1, [&ran] { ran.push_back("new 1"); });
        ran.push_back("first");
    });
    auto run = [&](int step) { scripts.runAt(step, [](const StepScripts::Script& s) { s(); }); };
    run(1);
    run(2);
    run(40);
    run(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "2", "40", "new 1"}));
}

}  // namespace
}  // namespace clave::testing
