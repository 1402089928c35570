/*
 * Checks how a stage of nested clips becomes a flat list of draw commands, lowest first and in
 * stage coordinates, and how colour texts are read. Movies are written as JSON in the tests and
 * started through TestRuntime. The fixture loads one shared movie before each test, and draw()
 * builds a new list from the stage as it is at that moment, so a test can change clips and draw
 * again.
 */
#include <gtest/gtest.h>

#include "runtime/text_field.h"
#include "support/test_runtime.h"
#include "app/window/draw_list.h"

namespace clave::window {
namespace {

using Kind = DrawCommand::Kind;

// root (a dark ground, a title) > panel at 100,50 (a light box) > btn at 10,10
// (a red box with a label) and field (a text field); a dark text field on the
// root's ground; a second panel, "later", drawn above the first.
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 1,
             "shapes": [{"x": 0, "y": 0, "w": 480, "h": 320, "color": "#102030"}],
             "labels": [{"x": 4, "y": 6, "text": "Title", "size": 20, "color": "#ffffff"}],
             "placements": [
      {"name": "later", "symbol": "box", "from": 1, "to": 1, "x": 400, "y": 0, "layer": 1},
      {"name": "panel", "symbol": "panel", "from": 1, "to": 1, "x": 100, "y": 50},
      {"name": "dark_field", "symbol": "field", "from": 1, "to": 1, "x": 300, "y": 200}
    ]},
    "panel": {"class": "Probe", "steps": 1, "shapes": [{"x": 0, "y": 0, "w": 200, "h": 100, "color": "#F4F1E8"}],
              "placements": [
      {"name": "btn", "symbol": "button", "from": 1, "to": 1, "x": 10, "y": 10},
      {"name": "field", "symbol": "field", "from": 1, "to": 1, "x": 60, "y": 40}
    ]},
    "button": {"kind": "button", "shapes": [{"x": 0, "y": 0, "w": 40, "h": 20, "color": "#c0503a"}],
               "labels": [{"x": 2, "y": 3, "text": "Go", "size": 14}]},
    "field": {"kind": "text", "width": 50, "height": 20, "size": 18, "text": "0"},
    "box": {"steps": 1, "shapes": [{"x": 0, "y": 0, "w": 10, "h": 10}]}
  }
})";

// The fields not given here keep their defaults, so these two helpers suit only plain filled
// shapes and plain texts.
DrawCommand rect(double x, double y, double w, double h, Rgb c) { return {Kind::Rect, x, y, w, h, c, {}, 0}; }
// Labels are expected with a width and height of 0, while text fields carry the size of their box.
DrawCommand text(double x, double y, double w, double h, Rgb c, std::string t, double size) {
    return {Kind::Text, x, y, w, h, c, std::move(t), size};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = t.start(kMovie);
        // A failed assertion in SetUp keeps the test body from running, so the tests use root
        // without checking it.
        ASSERT_NE(root, nullptr);
    }
    std::vector<DrawCommand> draw() { return buildDrawList(t.runtime().stage().root()); }
    testing::TestRuntime t;
    // Points to a clip owned within t's runtime, so it must not be used after t is gone.
    Clip* root = nullptr;
};

TEST_F(DrawListTest, DrawsShapesLabelsAndTextsInStageCoordinatesLowestFirst) {
    // Positions add up along the parents: the panel at 100,50 and the button at 10,10 give 110,60,
    // and the label at 2,3 inside it gives 112,63. A text field has no colour of its own in this
    // movie, so it comes out black or white depending on the ground beneath it. "later" is placed
    // first in the movie, yet its layer puts it last in the list.
    EXPECT_EQ(draw(), (std::vector<DrawCommand>{
                          rect(0, 0, 480, 320, {0x10, 0x20, 0x30}),
                          text(4, 6, 0, 0, kWhite, "Title", 20),
                          rect(100, 50, 200, 100, {0xf4, 0xf1, 0xe8}),
                          rect(110, 60, 40, 20, {0xc0, 0x50, 0x3a}),
                          text(112, 63, 0, 0, kBlack, "Go", 14),  // a label without a colour is black
                          text(160, 90, 50, 20, kBlack, "0", 18),  // on the light panel
                          text(300, 200, 50, 20, kWhite, "0", 18),  // on the dark ground
                          rect(400, 0, 10, 10, kWhite),             // a shape without a colour is white; layer 1 on top
                      }));
}

TEST_F(DrawListTest, FollowsMovesHidingNewTextsAndBringToFront) {
    auto* panel = root->childAs<Clip>("panel");
    // The children move along, so the field at 60,40 in the panel is now expected at 60,40 on the
    // stage.
    panel->setPosition({0, 0});
    // An empty text gives no command at all, so this field drops out of the list.
    root->childAs<TextField>("dark_field")->setText("");
    panel->childAs<TextField>("field")->setText("12");
    // Hiding the button takes its label away with it.
    panel->childByName("btn")->setVisible(false);
    // Adding a child that the root already has moves it to the end of the drawing order and
    // doesn't make a second copy.
    root->addChild(root->sharedChild(panel));  // bring to front, above "later"
    EXPECT_EQ(draw(), (std::vector<DrawCommand>{
                          rect(0, 0, 480, 320, {0x10, 0x20, 0x30}),
                          text(4, 6, 0, 0, kWhite, "Title", 20),
                          rect(400, 0, 10, 10, kWhite),
                          rect(0, 0, 200, 100, {0xf4, 0xf1, 0xe8}),
                          text(60, 40, 50, 20, kBlack, "12", 18),
                      }));
    // A hidden clip hides everything below it, so hiding the root empties the list.
    root->setVisible(false);
    EXPECT_TRUE(draw().empty());
}

TEST(DrawListShapes, CarryTheirKindOutlinePointsAndLabelOptionsInStageCoordinates) {
    testing::TestRuntime t;
    // The symbol sits at 100,50 so that points left in its own coordinates would be noticed.
    Clip* root = t.start(R"({"format": 1, "root": "root", "symbols": {
      "root": {"class": "Probe", "steps": 1, "placements": [{"name": "s", "symbol": "s", "from": 1, "to": 1, "x": 100, "y": 50}]},
      "s": {"steps": 1, "shapes": [
          {"type": "roundRect", "w": 10, "h": 8, "radius": 3, "color": "none", "outline": "#102030", "outlineWidth": 2},
          {"type": "line", "x": 1, "y": 2, "x2": 5, "y2": 2, "width": 3, "color": "#000000"},
          {"type": "polygon", "points": [[0, 0], [8, 2], [3, -5]], "color": "#abcdef"},
          {"x": 0, "y": 0, "w": 40, "h": 40, "color": "#ffffff"}],
        "labels": [{"x": 20, "y": 4, "text": "q", "font": "music", "align": "right", "bold": true}]}}})");
    ASSERT_NE(root, nullptr);
    auto list = buildDrawList(t.runtime().stage().root());
    // Four shapes and then the label, since a clip's shapes come before its labels.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].kind, Kind::RoundRect);
    // The colour "none" turns the fill off, leaving just the outline.
    EXPECT_FALSE(list[0].filled);
    EXPECT_EQ(list[0].outline, (Rgb{0x10, 0x20, 0x30}));
    EXPECT_EQ(list[0].outlineWidth, 2);
    EXPECT_EQ(list[0].radius, 3);
    EXPECT_EQ(list[1].kind, Kind::Line);
    // Both ends are shifted by the clip's position: 1,2 becomes 101,52 and 5,2 becomes 105,52.
    EXPECT_EQ(list[1].points, (std::vector<ShapePoint>{{101, 52}, {105, 52}}));
    EXPECT_EQ(list[1].lineWidth, 3);
    EXPECT_EQ(list[2].kind, Kind::Polygon);
    // Negative coordinates are shifted alike, so 3,-5 becomes 103,45.
    EXPECT_EQ(list[2].points, (std::vector<ShapePoint>{{100, 50}, {108, 52}, {103, 45}}));
    EXPECT_EQ(list[2].outlineWidth, 0);  // no outline asked for
    EXPECT_EQ(list[4].kind, Kind::Text);
    EXPECT_EQ(list[4].font, Label::Font::Music);
    EXPECT_EQ(list[4].align, Label::Align::Right);
    EXPECT_TRUE(list[4].bold);
}

TEST(ParseColor, ReadsHashAndSixHexDigitsElseFallsBack) {
    struct Case {
        const char* text;
        Rgb expected;
    };
    // This colour is the expected result of no valid case, so a fallback can't be mistaken for a
    // parsed colour, black included.
    const Rgb fallback{1, 2, 3};
    // The refused texts are an empty one, one without the hash, one with five digits, one with
    // seven, one with a letter beyond f, and a colour name. Upper and lower case digits may be
    // mixed.
    const Case cases[] = {
        {"#000000", {0, 0, 0}},     {"#ffffff", {255, 255, 255}}, {"#3A7bD5", {0x3a, 0x7b, 0xd5}},
        {"", fallback},             {"3a7bd5", fallback},         {"#3a7bd", fallback},
        {"#3a7bd55", fallback},     {"#3a7bdg", fallback},        {"red", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(parseColor(c.text, fallback), c.expected) << c.text;
}

}  // namespace
}  // namespace clave::window
