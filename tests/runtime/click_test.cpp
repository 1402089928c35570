#include <gtest/gtest.h>

#include "runtime/button.h"
#include "runtime/text_field.h"
#include "support/test_runtime.h"

namespace clave::testing {
namespace {

// root > panel (at 100,50, a 40x40 shape) > btn (at 10,10, 10x10), label (text field over btn)
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 2, "shapes": [{"x": 0, "y": 0, "w": 480, "h": 320}], "placements": [
      {"name": "panel", "symbol": "panel", "from": 1, "to": 2, "x": 100, "y": 50},
      {"name": "cover", "symbol": "panel", "from": 1, "to": 2, "x": 300, "y": 50}
    ]},
    "panel": {"class": "Probe", "steps": 1, "shapes": [{"x": 0, "y": 0, "w": 40, "h": 40}], "placements": [
      {"name": "btn", "symbol": "button", "from": 1, "to": 1, "x": 10, "y": 10},
      {"name": "label", "symbol": "label", "from": 1, "to": 1, "x": 10, "y": 10}
    ]},
    "button": {"kind": "button", "shapes": [{"x": 0, "y": 0, "w": 10, "h": 10}]},
    "label": {"kind": "text", "width": 10, "height": 10, "text": "hi"}
  }
})";

class Clicks : public ::testing::Test {
protected:
    void SetUp() override {
        root = t.start(kMovie);
        ASSERT_NE(root, nullptr);
        panel = root->childAs<Clip>("panel");
        btn = panel->childByName("btn");
    }
    // Arms `on` with a handler that records its name.
    void record(DisplayObject& on, const void* owner, std::string_view name) {
        on.arm({owner, name}, [this, name](const ClickEvent& e) {
            heard.push_back(std::string(name) + " at " + (e.currentTarget->name().empty() ? "root" : e.currentTarget->name()));
        });
    }
    TestRuntime t;
    Clip* root = nullptr;
    Clip* panel = nullptr;
    DisplayObject* btn = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Clicks, BubbleFromTheControlUpToTheRootInArmingOrder) {
    record(*root, root, "r");
    record(*panel, panel, "p2");
    record(*btn, panel, "b1");
    record(*panel, root, "p1");
    record(*btn, root, "b2");
    t.runtime().stage().click(*btn);
    EXPECT_EQ(heard, (std::vector<std::string>{"b1 at btn", "b2 at btn", "p2 at panel", "p1 at panel", "r at root"}));
}

TEST_F(Clicks, ArmingIdentityIsTheArmerAndTheHandlersName) {
    struct Case {
        const void* owner;
        std::string_view name;
        bool added;
    };
    const Case cases[] = {
        {panel, "h", true},
        {panel, "h", false},   // the same handler again adds nothing
        {panel, "h2", true},   // same body, another handler
        {root, "h", true},     // another armer
    };
    for (const auto& c : cases) EXPECT_EQ(btn->arm({c.owner, c.name}, [](const ClickEvent&) {}), c.added) << c.name;
    EXPECT_EQ(btn->handlerCount(), 3u);
}

TEST_F(Clicks, ThePathIsFixedWhenTheClickStarts) {
    // The first handler takes the panel off the root and puts the button elsewhere; all on the
    // original path still hear this click, and the new host does not.
    auto elsewhere = std::make_shared<Container>(t.runtime());
    t.runtime().stage().root().addChild(elsewhere);
    auto keepBtn = panel->sharedChild(btn);
    btn->arm({nullptr, "mover"}, [&](const ClickEvent&) {
        root->removeChild(panel);
        elsewhere->addChild(keepBtn);
    });
    record(*panel, panel, "p");
    record(*root, root, "r");
    record(*elsewhere, nullptr, "e");
    t.runtime().stage().click(*btn);
    EXPECT_EQ(heard, (std::vector<std::string>{"p at panel", "r at root"}));
}

TEST_F(Clicks, AHandlerArmedDuringAClickAnswersFromTheNextClick) {
    btn->arm({nullptr, "first"}, [&](const ClickEvent&) { record(*btn, nullptr, "second"); });
    t.runtime().stage().click(*btn);
    EXPECT_TRUE(heard.empty());
    t.runtime().stage().click(*btn);
    EXPECT_EQ(heard, (std::vector<std::string>{"second at btn"}));
}

TEST_F(Clicks, HitTestFindsTheTopmostVisibleObjectThatAnswersClicks) {
    struct Case {
        Point at;
        std::string expected;
    };
    const Case cases[] = {
        {{112, 62}, "btn"},     // the text field over it does not take clicks
        {{105, 55}, "panel"},   // the panel's own shape, beside the button
        {{5, 5}, "root"},       // the root's background
        {{305, 55}, "cover"},
        {{479.5, 319.5}, "root"},
        {{480, 100}, ""},       // just outside everything
        {{-1, -1}, ""},
    };
    for (const auto& c : cases) {
        DisplayObject* hit = t.runtime().stage().hitTest(c.at);
        std::string name = hit == nullptr ? "" : hit->name().empty() ? "root" : hit->name();
        EXPECT_EQ(name, c.expected) << c.at.x << "," << c.at.y;
    }
    panel->setVisible(false);
    EXPECT_EQ(t.runtime().stage().hitTest({112, 62}), root);
}

}  // namespace
}  // namespace clave::testing
