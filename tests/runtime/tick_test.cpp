#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace clave::testing {
namespace {

// A playing root with two playing children of three steps; `late` is placed from step 3.
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 8, "placements": [
      {"name": "a", "symbol": "child", "from": 1, "to": 8},
      {"name": "c", "symbol": "child", "from": 1, "to": 8},
      {"name": "late", "symbol": "child", "from": 3, "to": 8}
    ]},
    "child": {"class": "Probe", "steps": 3}
  }
})";

class Tick : public ::testing::Test {
protected:
    void SetUp() override {
        root = t.start(kMovie);
        ASSERT_NE(root, nullptr);
    }
    void tick() { t.runtime().stage().tick(); }
    Clip* child(const char* name) { return root->childAs<Clip>(name); }
    TestRuntime t;
    Clip* root = nullptr;
};

TEST_F(Tick, AdvancesEveryPlayingClipInTreeOrder) {
    tick();
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"root@2", "a@2", "c@2"}));
}

TEST_F(Tick, APlayingClipGoesOnAtStepOneAfterItsLast) {
    tick();
    tick();
    t.takeLog();
    tick();
    EXPECT_EQ(child("a")->currentStep(), 1);
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"root@4", "a@1", "c@1", "late@2"}));
}

TEST_F(Tick, ChildPlacedDuringTheTickWaitsForTheNextTick) {
    tick();
    tick();  // root shows 3: late comes on and shows its step 1 only
    EXPECT_EQ(child("late")->currentStep(), 1);
    tick();
    EXPECT_EQ(child("late")->currentStep(), 2);
}

TEST_F(Tick, AClipMovedEarlierInTheSameTickIsNotAdvancedAgain) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> act;
        int stepAfterTick;
    };
    const Case cases[] = {
        {"sent and playing", [](Clip& c) { c.playFrom(3); }, 3},
        {"sent and stopped, then played", [](Clip& c) {
             c.sendTo(3);
             c.play();
         }, 3},
        {"started", [](Clip& c) { c.play(); }, 1},
    };
    for (const auto& c : cases) {
        TestRuntime fresh;
        fresh.files().put("m", kMovie);
        Clip* r = fresh.loadNow("m");
        Clip* target = r->childAs<Clip>("c");
        target->stop();
        Probe::hook() = [&](Probe& p, int step) {
            if (&p == r && step == 2) c.act(*target);
        };
        fresh.runtime().stage().tick();
        EXPECT_EQ(target->currentStep(), c.stepAfterTick) << c.what;
        EXPECT_TRUE(target->playing()) << c.what;
        fresh.runtime().stage().tick();
        EXPECT_EQ(target->currentStep(), c.stepAfterTick % 3 + 1) << c.what << ", next tick";
        Probe::hook() = nullptr;
    }
}

TEST_F(Tick, AClipBroughtOnDuringTheTickIsNotAdvancedByIt) {
    // Taken off and put back while the tick walks the tree: it counts as new on the stage.
    auto moved = root->sharedChild(child("c"));
    Probe::hook() = [&](Probe& p, int step) {
        if (&p != root || step != 2) return;
        root->removeChild(moved.get());
        root->addChild(moved);
    };
    tick();
    EXPECT_EQ(moved->host(), root);
    EXPECT_EQ(std::static_pointer_cast<Clip>(moved)->currentStep(), 1);
}

TEST_F(Tick, StoppedClipsAndClipsOffTheStageStayWhereTheyAre) {
    child("a")->stop();
    tick();
    EXPECT_EQ(child("a")->currentStep(), 1);
    EXPECT_EQ(child("c")->currentStep(), 2);
    Container* loader = root->host();
    auto keep = t.runtime().stage().root().sharedChild(loader);
    t.runtime().stage().root().removeChild(loader);
    tick();
    tick();
    EXPECT_EQ(root->currentStep(), 2);
    EXPECT_EQ(child("c")->currentStep(), 2);
}

TEST_F(Tick, PlayingClipsAreFoundWhereverCodePutsThem) {
    // Stopped at the start of a tick, then played: found by the next one.
    child("a")->stop();
    tick();
    EXPECT_EQ(child("a")->currentStep(), 1);
    child("a")->play();
    tick();
    EXPECT_EQ(child("a")->currentStep(), 2);
    // Inside a plain container that code put on the stage, and taken off with it.
    auto c = root->sharedChild(child("c"));
    auto box = std::make_shared<Container>(t.runtime());
    auto inner = std::make_shared<Container>(t.runtime());
    t.runtime().stage().root().addChild(box);
    box->addChild(inner);
    inner->addChild(c);
    int at = std::static_pointer_cast<Clip>(c)->currentStep();
    tick();
    EXPECT_EQ(std::static_pointer_cast<Clip>(c)->currentStep(), at % 3 + 1);
    t.runtime().stage().root().removeChild(box.get());
    tick();
    EXPECT_EQ(std::static_pointer_cast<Clip>(c)->currentStep(), at % 3 + 1);
}

// `gone` is listed when the tick starts, and its placement ends as the root shows step 2.
TEST(TickListing, AClipLeftBehindByAnEarlierStepLivesUntilTheTickEnds) {
    TestRuntime t;
    Clip* root = t.start(R"({
      "format": 1, "root": "root",
      "symbols": {
        "root": {"class": "Probe", "steps": 4, "placements": [
          {"name": "gone", "symbol": "child", "from": 1, "to": 1},
          {"name": "stays", "symbol": "child", "from": 1, "to": 4}
        ]},
        "child": {"class": "Probe", "steps": 3}
      }
    })");
    ASSERT_NE(root, nullptr);
    std::weak_ptr<DisplayObject> gone = root->sharedChild(root->childByName("gone"));
    bool aliveAfterRootStep = false;
    Probe::hook() = [&](Probe& p, int step) {
        if (&p == root && step == 2) aliveAfterRootStep = !gone.expired();
    };
    t.takeLog();
    t.runtime().stage().tick();
    Probe::hook() = nullptr;
    EXPECT_TRUE(aliveAfterRootStep);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(t.takeLog(), (std::vector<std::string>{"root@2", "stays@2"}));
}

// A plain clip runs nothing when it enters, so it enters as soon as it is made,
// before it joins its host: it must come out as one that runs a script does.
// The box is of one step, so only what it holds can make the tick walk into it.
TEST(TickArrival, APlacedClipThatRunsNothingOnEnteringJoinsLikeOneWithScripts) {
    TestRuntime t;
    Clip* root = t.start(R"({
      "format": 1, "root": "root",
      "symbols": {
        "root": {"class": "Probe", "steps": 8, "placements": [
          {"name": "box", "symbol": "box", "from": 3, "to": 8}
        ]},
        "box": {"steps": 1, "placements": [
          {"name": "quiet", "symbol": "plain", "from": 1, "to": 1, "layer": 1},
          {"name": "probed", "symbol": "child", "from": 1, "to": 1},
          {"name": "still", "symbol": "still", "from": 1, "to": 1}
        ]},
        "child": {"class": "Probe", "steps": 3},
        "plain": {"steps": 3},
        "still": {"steps": 1}
      }
    })");
    ASSERT_NE(root, nullptr);
    t.runtime().stage().tick();
    t.runtime().stage().tick();  // root shows 3: the box comes on with all three, which show their step 1 only
    auto* box = root->childAs<Clip>("box");
    ASSERT_NE(box, nullptr);
    auto* quiet = box->childAs<Clip>("quiet");
    auto* probed = box->childAs<Clip>("probed");
    ASSERT_NE(quiet, nullptr);
    ASSERT_NE(probed, nullptr);
    EXPECT_EQ(quiet->host(), box);
    EXPECT_EQ(box->childAt(2), quiet);  // drawn by layer, above the others
    EXPECT_EQ(quiet->currentStep(), 1);
    EXPECT_TRUE(quiet->playing());
    t.runtime().stage().tick();
    EXPECT_EQ(quiet->currentStep(), 2);
    EXPECT_EQ(probed->currentStep(), 2);
    // Counted by the box as a clip a tick can change: with the other one stopped, it still goes on.
    probed->stop();
    t.runtime().stage().tick();
    EXPECT_EQ(quiet->currentStep(), 3);
    EXPECT_EQ(box->childAs<Clip>("still")->currentStep(), 1);
}

TEST_F(Tick, FrameDeliversEventsBeforeItAdvances) {
    std::vector<std::string> order;
    t.runtime().events().post([&] { order.push_back("event at step " + std::to_string(root->currentStep())); });
    t.runtime().stage().frame();
    order.push_back("after the frame at step " + std::to_string(root->currentStep()));
    EXPECT_EQ(order, (std::vector<std::string>{"event at step 1", "after the frame at step 2"}));
}

}  // namespace
}  // namespace clave::testing
