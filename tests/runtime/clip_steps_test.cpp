#include <gtest/gtest.h>

#include <map>

#include "runtime/sound_mixer.h"

#include "support/test_runtime.h"

namespace clave::testing {
namespace {

// A root of ten steps: `a` on steps 1-4, `b` on 3-6, a button throughout.
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 10, "placements": [
      {"name": "a", "symbol": "child", "from": 1, "to": 4},
      {"name": "b", "symbol": "child", "from": 3, "to": 6},
      {"name": "btn", "symbol": "button", "from": 1, "to": 10}
    ]},
    "child": {"class": "Probe", "steps": 3},
    "button": {"kind": "button", "shapes": [{"x": 0, "y": 0, "w": 10, "h": 10}]}
  }
})";

class ClipSteps : public ::testing::Test {
protected:
    void SetUp() override {
        root = t.start(kMovie);
        ASSERT_NE(root, nullptr);
    }
    TestRuntime t;
    Clip* root = nullptr;
};

TEST_F(ClipSteps, NewRootShowsStepOneWithItsPlacedChildrenFirst) {
    TestRuntime fresh;
    fresh.files().put("m", kMovie);
    Clip* r = fresh.loadNow("m");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(fresh.takeLog(), (std::vector<std::string>{"a@1", "root@1"}));
    EXPECT_EQ(r->currentStep(), 1);
    EXPECT_TRUE(r->playing());
    EXPECT_TRUE(r->childAs<Clip>("a")->playing());
}

TEST_F(ClipSteps, PlacedChildrenFollowTheirStepRanges) {
    struct Case {
        int step;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {3, {"a", "b", "btn"}}, {4, {"a", "b", "btn"}}, {5, {"b", "btn"}}, {7, {"btn"}}, {2, {"a", "btn"}},
    };
    for (const auto& c : cases) {
        root->sendTo(c.step);
        std::vector<std::string> names;
        for (const auto& child : root->children()) names.push_back(child->name());
        EXPECT_EQ(names, c.children) << "step " << c.step;
    }
}

// Ticks take the next step (and step 1 after the last) by what changes there; sends may
// jump anywhere. Both must leave exactly the children whose placements cover the step.
TEST_F(ClipSteps, TicksAndJumpsLeaveTheChildrenCoveringTheStep) {
    auto covering = [](int step) {
        std::vector<std::string> names;
        if (step <= 4) names.push_back("a");
        if (step >= 3 && step <= 6) names.push_back("b");
        names.push_back("btn");
        return names;
    };
    auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& child : root->children()) names.push_back(child->name());
        return names;
    };
    DisplayObject* firstA = root->childByName("a");
    for (int tick = 0; tick < 14; ++tick) {
        t.runtime().stage().tick();
        EXPECT_EQ(shown(), covering(root->currentStep())) << "tick to step " << root->currentStep();
        if (tick < 3) {
            EXPECT_EQ(root->childByName("a"), firstA) << "a is kept while it is covered";
        }
    }
    for (int step : {9, 2, 5, 1, 10, 4, 3, 8, 6}) {
        root->playFrom(step);
        EXPECT_EQ(shown(), covering(step)) << "jump to step " << step;
        t.runtime().stage().tick();
        EXPECT_EQ(shown(), covering(root->currentStep())) << "tick after the jump to " << step;
    }
}

// The layout's order is not the order of the first steps: new children enter,
// and are drawn, in the layout's order all the same, after a step and after a jump.
TEST(ClipStepOrder, NewChildrenEnterAndAreDrawnInTheLayoutsOrderWhateverTheirFirstSteps) {
    TestRuntime t;
    Clip* root = t.start(R"({
      "format": 1, "root": "root",
      "symbols": {
        "root": {"class": "Probe", "steps": 10, "placements": [
          {"name": "x", "symbol": "child", "from": 4, "to": 9},
          {"name": "y", "symbol": "child", "from": 2, "to": 9},
          {"name": "z", "symbol": "child", "from": 4, "to": 9}
        ]},
        "child": {"class": "Probe", "steps": 3}
      }
    })");
    ASSERT_NE(root, nullptr);
    auto drawn = [&] {
        std::vector<std::string> names;
        for (const auto& child : root->children()) names.push_back(child->name());
        return names;
    };
    const std::vector<std::string> all{"x", "y", "z"};
    t.takeLog();
    root->sendTo(5);  // a jump: all three come
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"x@1", "y@1", "z@1", "root@5"}));
    EXPECT_EQ(drawn(), all);
    root->sendTo(3);  // x and z leave
    EXPECT_EQ(drawn(), (std::vector<std::string>{"y"}));
    t.takeLog();
    root->sendTo(4);  // the next step: x and z come back, around y
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"x@1", "z@1", "root@4"}));
    EXPECT_EQ(drawn(), all);
    root->sendTo(10);  // to the last step, then round to step 1 (all leave) and on to step 2 (y comes)
    root->playFrom(1);
    root->sendTo(2);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"y"}));
}

TEST_F(ClipSteps, ChildrenCoveredBeforeAndAfterKeepTheirIdentityAndState) {
    auto* a = root->childAs<Clip>("a");
    a->sendTo(3);
    root->sendTo(4);
    EXPECT_EQ(root->childAs<Clip>("a"), a);
    EXPECT_EQ(a->currentStep(), 3);
    EXPECT_FALSE(a->playing());
    root->sendTo(6);
    root->sendTo(1);
    auto* again = root->childAs<Clip>("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentStep(), 1);  // made anew, at its own step 1
    EXPECT_TRUE(again->playing());
}

TEST_F(ClipSteps, TheScriptRunsInsideTheSendAfterNewChildrenAreMade) {
    Probe::hook() = [&](Probe& p, int step) {
        if (&p == root && step == 3) p.runtime().log().write(p.childByName("b") ? "b is there" : "b is missing");
    };
    root->sendTo(3);
    t.runtime().log().write("send returned");
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"b@1", "root@3", "b is there", "send returned"}));
}

TEST_F(ClipSteps, ASendToTheStepShownOnlyChangesPlaying) {
    root->sendTo(3);
    t.takeLog();
    root->playFrom(3);
    EXPECT_TRUE(root->playing());
    root->sendTo(3);
    EXPECT_FALSE(root->playing());
    EXPECT_TRUE(t.takeLog().empty());
}

TEST_F(ClipSteps, SendsAreClampedToTheClipsSteps) {
    const std::pair<int, int> cases[] = {{99, 10}, {11, 10}, {0, 1}, {-5, 1}, {7, 7}};
    for (auto [sent, shown] : cases) {
        root->sendTo(sent);
        EXPECT_EQ(root->currentStep(), shown) << "sent to " << sent;
    }
}

TEST_F(ClipSteps, ANewChildPlaysUnlessItsFirstScriptStopsIt) {
    Probe::hook() = [](Probe& p, int step) {
        if (p.name() == "b" && step == 1) p.stop();
    };
    root->sendTo(3);
    EXPECT_FALSE(root->childAs<Clip>("b")->playing());
    EXPECT_TRUE(root->childAs<Clip>("a")->playing());
}

TEST_F(ClipSteps, EndlessNestedSendsAreCutOffWithOneDebugLine) {
    Probe::hook() = [&](Probe& p, int step) {
        if (&p != root) return;
        if (step == 8) p.sendTo(9);
        if (step == 9) p.sendTo(8);
    };
    root->sendTo(8);
    auto log = t.takeLog();
    int cutOff = 0;
    for (const auto& line : log) cutOff += line.find("nested too deeply") != std::string::npos;
    EXPECT_EQ(cutOff, 1);
    EXPECT_EQ(t.runtime().sendDepth(), 0);
}

TEST_F(ClipSteps, AFirstScriptThatSendsItsHostOnWins) {
    // b's first script sends the root on: the root's own step-3 script is then stale and does not run.
    Probe::hook() = [&](Probe& p, int step) {
        if (p.name() == "b" && step == 1) root->sendTo(5);
    };
    root->sendTo(3);
    EXPECT_EQ(root->currentStep(), 5);
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"b@1", "root@5"}));
}

// A cue's sound follows its clip: "band" (notes at 0 and 5) and "hit" (a
// note at 0) start at step 2 and last six steps.
const char* const kCueMovie = R"({
  "format": 1, "root": "root",
  "symbols": {"root": {"steps": 20, "sounds": [{"step": 2, "sound": "band", "length": 6}, {"step": 2, "sound": "hit", "length": 6}]}},
  "music": {"band": [{"instrument": 0, "notes": [[0, 60, 90, 1], [5, 62, 90, 1]]}],
            "hit": [{"instrument": 9, "notes": [[0, 88, 90, 6]]}]}
})";

TEST(CueSounds, LastTheirClipsStepsWaitWhileItStandsWithNotesToComeAndEndAtAJump) {
    struct Case {
        const char* what;
        int stopAt;      // the step the clip is stopped at (0: never)
        int stoppedFor;  // ticks, then it plays on
        int jumpTo;      // a send after the stop instead of playing on (0: none)
        int bandTicks, hitTicks;  // ticks from the start until each ends
        int bandHeld;             // ticks the band waited
    };
    for (Case c : {Case{"plays through", 0, 0, 0, 6, 6, 0},
                   Case{"paused at step 4 for 3 ticks", 4, 3, 0, 9, 6, 3},
                   Case{"stopped at step 4, then sent to step 12", 4, 1, 12, 5, 5, 1}}) {
        TestRuntime t;
        Clip* root = t.start(kCueMovie);
        auto& mixer = t.runtime().mixer();
        std::map<std::string, int> endedAt;
        std::map<std::string, int> held;
        int ticks = 0;
        mixer.setListener([&](SoundMixer::Change change, const SoundMixer::Sound& s) {
            if (change == SoundMixer::Change::Ended) endedAt[s.name] = ticks, held[s.name] = s.heldTicks;
        });
        ticks = 1;
        t.runtime().stage().tick();  // to step 2: the sounds start, and this tick counts
        for (int stood = 0; ticks < 30 && mixer.playing().size() > 0;) {
            if (root->currentStep() == c.stopAt && stood == 0) root->stop();
            if (!root->playing() && stood++ == c.stoppedFor) {
                if (c.jumpTo != 0) root->sendTo(c.jumpTo);
                else root->play();
            }
            ++ticks;
            t.runtime().stage().tick();
        }
        EXPECT_EQ(endedAt["band"], c.bandTicks) << c.what;
        EXPECT_EQ(endedAt["hit"], c.hitTicks) << c.what;
        EXPECT_EQ(held["band"], c.bandHeld) << c.what;
        EXPECT_EQ(held["hit"], 0) << c.what;
    }
}

}  // namespace
}  // namespace clave::testing
