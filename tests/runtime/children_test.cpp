/*
 * Checks the order, look-up and ownership of a container's children as steps and code both change
 * them. Steps place and remove children by layer and step range, while addChild() and
 * removeChild() act at once and can mix code-made children among the placed ones. Most tests start
 * a small movie, stop its root, move it with sendTo() and compare the children's names in drawing
 * order. Others ask for children by name, index or pointer after a change, when an answer
 * remembered from before would be out of date.
 */
#include <cctype>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "support/test_runtime.h"
#include "support/case_name.h"

namespace clave::testing {
namespace {

// `low` and `high` are placed on every step with layers 1 and 3; `mid` (layer 2) comes at step 2.
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 6, "placements": [
      {"name": "high", "symbol": "child", "from": 1, "to": 6, "layer": 3},
      {"name": "low", "symbol": "child", "from": 1, "to": 6, "layer": 1},
      {"name": "mid", "symbol": "child", "from": 2, "to": 4, "layer": 2}
    ]},
    "child": {"class": "Probe", "steps": 4}
  }
})";

// Lists the children from back to front, with "?" for a nameless one so that it still shows in a
// comparison.
std::vector<std::string> names(const Container& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name().empty() ? "?" : child->name());
    return out;
}

class Children : public ::testing::Test {
protected:
    void SetUp() override {
        root = t.start(kMovie);
        ASSERT_NE(root, nullptr);
        // A stopped root stays on its step during a tick, so its placements change just where a
        // test calls sendTo().
        root->stop();
    }
    // Makes a clip of the movie's own "child" symbol the way code would: it has no host until a
    // test adds it. The cast to Clip holds because that symbol has steps and the Probe class.
    std::shared_ptr<Clip> codeClip(const std::string& name) {
        const Symbol* symbol = root->movie()->find("child");
        auto clip = std::static_pointer_cast<Clip>(t.runtime().movies().make(root->movie(), *symbol, 1));
        clip->setName(name);
        return clip;
    }
    TestRuntime t;
    Clip* root = nullptr;
};

TEST_F(Children, PlacedChildrenAreDrawnInLayerOrder) {
    // The movie lists high before low, so this order can come only from the layers, 1 before 3.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "high"}));
    root->sendTo(2);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "mid", "high"}));
}

TEST_F(Children, CodeAddedChildrenGoOnTopAndNoStepRemovesThem) {
    auto extra = codeClip("extra");
    root->addChild(extra);
    EXPECT_FALSE(extra->placed());
    root->sendTo(2);  // mid is placed below the code-added child
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "mid", "high", "extra"}));
    // Step 6 is past the end of mid, and step 1 is a jump back before its start; neither touches
    // the code-added child.
    root->sendTo(6);
    root->sendTo(1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "high", "extra"}));
    EXPECT_EQ(extra->host(), root);
}

TEST_F(Children, AddingAChildAgainBringsItToFrontAndKeepsItPlaced) {
    root->sendTo(2);
    auto mid = root->sharedChild(root->childByName("mid"));
    root->addChild(mid);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "high", "mid"}));
    // Being added again by its own host does not turn it into a code-added child, so its placement
    // still decides when it goes.
    EXPECT_TRUE(mid->placed());
    root->sendTo(5);  // its placement has ended, so the step removes it
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "high"}));
}

// A placed child brought to the front sits above the code-added ones; a child placed
// later still goes right after the last placed child below it, and before the rest.
struct FrontCase {
    const char* broughtToFront;
    std::vector<std::string> atStep2;
    bool extraTakenOffAgain = false;
};

class ChildBroughtToFront : public Children, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(ChildBroughtToFront, LaterPlacedChildrenGoAfterThePlacedChildrenBelowThem) {
    root->addChild(codeClip("extra"));
    root->addChild(root->sharedChild(root->childByName(GetParam().broughtToFront)));
    root->sendTo(2);
    EXPECT_EQ(names(*root), GetParam().atStep2);
}

// With high brought to the front, the children are low, extra, high; mid goes right after low, the
// last placed child below it. With low brought to the front they are high, extra, low; the first
// placed child, high, is already above layer 2, so mid goes before it, although low now stands
// later in the list.
INSTANTIATE_TEST_SUITE_P(Children, ChildBroughtToFront,
                         ::testing::Values(FrontCase{"high", {"low", "mid", "extra", "high"}},
                                           FrontCase{"low", {"mid", "high", "extra", "low"}}));

// A mark that moves on by placements of its own: a new one comes where the last one
// was, in the order that taking the old one off and placing the new one gives.
const char* const kMovingMark = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 4, "placements": [
      {"name": "low", "symbol": "child", "from": 1, "to": 4, "layer": 1},
      {"name": "mark", "symbol": "child", "from": 1, "to": 1, "layer": 2},
      {"name": "mark", "symbol": "child", "from": 2, "to": 2, "layer": 2},
      {"name": "high", "symbol": "child", "from": 1, "to": 4, "layer": 3}
    ]},
    "child": {"class": "Probe", "steps": 4}
  }
})";

struct MarkCase {
    const char* what;
    bool extra;  // a code-added child on top
    std::vector<const char*> addedAgain;  // then added again, in this order
    std::vector<std::string> atStep2;
    bool extraTakenOffAgain = false;
};

class MovingMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MovingMark, TheNextMarkTakesThePlaceItsPlacementGives) {
    TestRuntime t;
    Clip* root = t.start(kMovingMark);
    ASSERT_NE(root, nullptr);
    root->stop();
    const Symbol* symbol = root->movie()->find("child");
    auto extra = t.runtime().movies().make(root->movie(), *symbol, 1);
    extra->setName("extra");
    if (GetParam().extra) root->addChild(extra);
    // Each one added again moves to the front, so {"mark", "high"} turns low, mark, high, extra
    // first into low, high, extra, mark and then into low, extra, mark, high.
    for (const char* name : GetParam().addedAgain) root->addChild(root->sharedChild(root->childByName(name)));
    if (GetParam().extraTakenOffAgain) root->removeChild(extra.get());
    // Held weakly so that the test itself does not keep the old mark alive; the check after the
    // step then shows that nothing else does either.
    std::weak_ptr<DisplayObject> first = root->sharedChild(root->childByName("mark"));
    root->sendTo(2);
    EXPECT_EQ(names(*root), GetParam().atStep2);
    EXPECT_TRUE(first.expired());
    // Looks each child up by pointer and compares it with the one at that position, which would
    // differ if the swap of marks had left a wrong index behind.
    for (std::size_t i = 0; i < root->numChildren(); ++i) EXPECT_EQ(root->sharedChild(root->childAt(i)), root->children()[i]);
    auto* mark = root->childAs<Clip>("mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->placed());
    // The new mark is a fresh clip on its first step, not the old one carried over under the same
    // name.
    EXPECT_EQ(mark->currentStep(), 1);
    // Both mark placements have ended by step 3, so the mark goes and the others must keep their
    // order.
    root->sendTo(3);
    std::vector<std::string> without = GetParam().atStep2;
    std::erase(without, "mark");
    EXPECT_EQ(names(*root), without);
}

// In the row with the extra between the mark and the one below, the old mark leaves low, extra,
// high. The new one goes right after low and so ends up below the extra, not in the exact spot of
// the old one.
INSTANTIATE_TEST_SUITE_P(
    Children, MovingMark,
    ::testing::Values(MarkCase{"alone", false, {}, {"low", "mark", "high"}},
                      MarkCase{"code-added on top", true, {}, {"low", "mark", "high", "extra"}},
                      MarkCase{"code-added between it and the one above", true, {"high"},
                               {"low", "mark", "extra", "high"}},
                      MarkCase{"code-added between it and the one below", true, {"mark", "high"},
                               {"low", "mark", "extra", "high"}},
                      MarkCase{"code-added and taken off again", true, {}, {"low", "mark", "high"}, true}),
    CaseName{});

// A look-up after each kind of change finds the first child of that name in drawing order.
TEST_F(Children, ChildByNameFollowsEveryChangeOfTheChildren) {
    // The plain scan that childByName() must agree with, including null for a name that no child
    // has.
    auto firstNamed = [&](const std::string& name) -> DisplayObject* {
        for (const auto& c : root->children())
            if (c->name() == name) return c.get();
        return nullptr;
    };
    auto extra = codeClip("high");
    // Kept as a pointer because two children are called "high" later, and the name alone would
    // then find whichever is drawn first.
    DisplayObject* placedHigh = root->childByName("high");
    // The changes build on each other and must run in this order. Once both are named "high", the
    // placed one is first; bringing it to the front makes the code-added one first, and renaming
    // that one hands the name back to the placed one.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a step that places mid", [&] { root->sendTo(2); }},
        {"renaming a child", [&] { root->childByName("low")->setName("lower"); }},
        {"a code-added child of a name already there", [&] { root->addChild(extra); }},
        {"bringing the placed one of that name to the front", [&] { root->addChild(root->sharedChild(placedHigh)); }},
        {"renaming the code-added one", [&] { extra->setName("extra"); }},
        {"taking it off", [&] { root->removeChild(extra.get()); }},
        {"a step that takes mid off", [&] { root->sendTo(5); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (const char* name : {"high", "low", "lower", "mid", "extra"})
            EXPECT_EQ(root->childByName(name), firstNamed(name)) << "after " << what << ": " << name;
    }
}

TEST(ChildByName, FindsAChildThatTookThePlaceOfOneOfAnotherName) {
    TestRuntime t;
    Clip* root = t.start(R"({
      "format": 1, "root": "root",
      "symbols": {
        "root": {"class": "Probe", "steps": 2, "placements": [
          {"name": "first", "symbol": "child", "from": 1, "to": 1},
          {"name": "second", "symbol": "child", "from": 2, "to": 2}
        ]},
        "child": {"class": "Probe", "steps": 1}
      }
    })");
    ASSERT_NE(root, nullptr);
    // This look-up comes before the step on purpose: anything it remembers about names must be
    // dropped when the step swaps the child, although the root still has one child at index 0.
    ASSERT_NE(root->childByName("first"), nullptr);
    root->sendTo(2);
    EXPECT_EQ(root->childByName("first"), nullptr);
    ASSERT_NE(root->childByName("second"), nullptr);
    EXPECT_EQ(root->childByName("second"), root->childAt(0));
}

TEST_F(Children, RemovingWhatIsNotAChildDoesNothing) {
    auto stranger = codeClip("stranger");
    root->removeChild(stranger.get());
    root->removeChild(nullptr);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"low", "high"}));
}

// A clip that never held a child keeps no lists for them: every question still has its answer.
TEST_F(Children, AContainerThatNeverHeldAChildAnswersEveryLookUp) {
    auto empty = codeClip("empty");
    auto stranger = codeClip("stranger");
    EXPECT_EQ(empty->numChildren(), 0u);
    EXPECT_TRUE(empty->children().empty());
    // An index past the end gives null, even when there are no children at all.
    EXPECT_EQ(empty->childAt(0), nullptr);
    EXPECT_EQ(empty->childByName("anything"), nullptr);
    EXPECT_EQ(empty->sharedChild(stranger.get()), nullptr);
    EXPECT_FALSE(empty->contains(stranger.get()));
    EXPECT_TRUE(empty->tickingChildren().empty());
    // Removing comes before the first add, so it too meets a container that has held nothing; the
    // add after it must then work as usual.
    empty->removeChild(stranger.get());
    empty->addChild(stranger);
    EXPECT_EQ(empty->childByName("stranger"), stranger.get());
    EXPECT_EQ(stranger->host(), empty.get());
}

TEST_F(Children, AddingTakesAChildFromItsFormerHost) {
    auto moved = root->sharedChild(root->childByName("low"));
    auto other = codeClip("other");
    root->addChild(other);
    other->addChild(moved);
    EXPECT_EQ(moved->host(), other.get());
    // Unlike adding again to the same host, moving to another one ends the child's tie to its
    // placement, and it counts as added by code.
    EXPECT_FALSE(moved->placed());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"high", "other"}));
}

TEST_F(Children, AHostCannotBecomeItsOwnChild) {
    auto inner = codeClip("inner");
    root->addChild(inner);
    Container* loader = root->host();
    // The root already hosts inner, so this would close a loop of hosts. The call is refused with
    // one log entry, and both stay where they were. The shared pointer to the root has to come
    // from the root's own host.
    inner->addChild(loader->sharedChild(root));
    EXPECT_EQ(inner->numChildren(), 0u);
    EXPECT_EQ(root->host(), loader);
    EXPECT_EQ(t.takeLog().size(), 1u);
}

TEST_F(Children, ARemovedPlacedChildIsNotMadeAgainWhileItsPlacementLasts) {
    root->removeChild(root->childByName("low"));
    // Step 3 is still inside the range of low, 1 to 6, but a step does not bring back what code
    // took off.
    root->sendTo(3);
    EXPECT_EQ(root->childByName("low"), nullptr);
}

TEST_F(Children, AClipCanTakeItselfOffInsideItsOwnScript) {
    // The hook runs for other Probe clips too, so it picks by name; high also reaches step 2 and
    // must stay.
    Probe::hook() = [](Probe& p, int step) {
        if ((p.name() == "low" || p.name() == "mid") && step == 2) p.host()->removeChild(&p);
    };
    auto* low = root->childAs<Clip>("low");
    low->sendTo(2);
    EXPECT_EQ(root->childByName("low"), nullptr);
    EXPECT_EQ(low->host(), nullptr);
    // The same during a tick, while the stage walks its clips.
    root->sendTo(2);
    ASSERT_NE(root->childByName("mid"), nullptr);
    // The tick moves mid from its first step to step 2, where the hook takes it out of the list
    // being walked. It stands before high, so the walk must cope with the children after it moving
    // down.
    t.runtime().stage().tick();
    EXPECT_EQ(root->childByName("mid"), nullptr);
    EXPECT_NE(root->childByName("high"), nullptr);
}

}  // namespace
}  // namespace clave::testing
