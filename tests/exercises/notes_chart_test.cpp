// The notes chart launcher with the chart and pager it shows.
#include <gtest/gtest.h>

#include "notes_stage.h"
#include "shell/notes_chart.h"
#include "shell/section_menu.h"

namespace clave::testing {
namespace {

// SetUp opens the chart before each test, and its ASSERT_EQ keeps the test body from running when
// the launcher did not reach its chart step.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.click(stage.path("tabla/btn_notas_jalar"));
        ASSERT_EQ(stage.launcher("tabla").currentStep(), NotesChartLauncher::kChartShownStep);
    }
    // Found by path at each call, because leaving the pager takes the chart off the launcher and a
    // second opening may bring new clips.
    Clip& chart() { return stage.clip(stage.path("tabla/chart")); }
    Clip& pager() { return stage.clip(stage.path("tabla/pager")); }
    // Clicks a chart button and records every step the chart shows until it rests.
    std::vector<int> playSegment(const std::string& button) {
        stage.click(stage.path("tabla/chart/" + button));
        // Taken before the first frame, so the step the click itself jumps to is in the list.
        std::vector<int> shown{chart().currentStep()};
        // The limit of ten frames ends the loop even if the chart never rests; a segment of more
        // than eleven steps would be cut off here.
        for (int i = 0; i < 10 && chart().playing(); ++i) {
            stage.frame();
            shown.push_back(chart().currentStep());
        }
        return shown;
    }

    NotesStage stage;
};

TEST_F(ChartTest, OpensTheSectionsContentAndRestsAtStepOne) {
    EXPECT_EQ(stage.section().currentStep(), SectionMenu::kContentShownStep);
    EXPECT_EQ(chart().currentStep(), 1);
    EXPECT_FALSE(chart().playing());
    EXPECT_EQ(pager().currentStep(), 1);
    stage.click(stage.path("tabla/btn_notas_jalar"));
    EXPECT_EQ(stage.launcher("tabla").currentStep(), NotesChartLauncher::kChartShownStep);
    EXPECT_EQ(chart().currentStep(), 1) << "a second open changes nothing else";
}

TEST_F(ChartTest, EachButtonPlaysItsOwnSegmentToItsRestStep) {
    // The segments run one after another without a return to step 1, so each click must also jump
    // correctly from the rest step of the one before.
    for (const auto& segment : CLIPNOTASESP1_10::kSegmentTable) {
        std::vector<int> expected;
        for (int step = segment.firstStep; step <= segment.restStep; ++step) expected.push_back(step);
        EXPECT_EQ(playSegment(segment.button), expected) << segment.button;
    }
    // Written out as numbers, so a wrong table entry, which the loop above would take as right,
    // still fails.
    EXPECT_EQ(playSegment("button_14"), (std::vector<int>{48, 49, 50}));
    EXPECT_EQ(playSegment("button_24"), (std::vector<int>{99, 100}));
    EXPECT_EQ(playSegment("button_24"), (std::vector<int>{99, 100})) << "the segment just ended plays again";
}

TEST_F(ChartTest, AClickDuringASegmentCutsItShort) {
    stage.click(stage.path("tabla/chart/button_14"));
    // One frame moves the segment from 48 to 49, so its rest step 50 is still ahead when the next
    // click comes.
    stage.frame();
    EXPECT_EQ(chart().currentStep(), 49);
    EXPECT_EQ(playSegment("button_3"), (std::vector<int>{4, 5}));
}

TEST_F(ChartTest, PagerTurnsOnePageAClickAndLeavesFromPageOne) {
    auto click = [&](const char* button) { stage.click(stage.path(std::string("tabla/pager/") + button)); };
    click("btn_next_1");
    EXPECT_EQ(pager().currentStep(), 2);
    click("btn_next_2");
    EXPECT_EQ(pager().currentStep(), 3);
    EXPECT_EQ(pager().childByName("btn_next_2"), nullptr) << "page 3 has no next button";
    click("btn_prev_2");
    EXPECT_EQ(pager().currentStep(), 2);
    click("btn_prev_1");
    EXPECT_EQ(pager().currentStep(), 1);
    click("btn_next_1");  // page 2 shown again: still one page per click
    click("btn_next_2");
    EXPECT_EQ(pager().currentStep(), 3);
    click("btn_prev_2");
    click("btn_prev_1");

    click("btn_prev");
    // The reference is used across closing and reopening, as only the launcher's children come and
    // go.
    Clip& launcher = stage.launcher("tabla");
    EXPECT_EQ(launcher.currentStep(), NotesChartLauncher::kIdleStep);
    EXPECT_EQ(launcher.childByName("chart"), nullptr);
    stage.click(stage.path("tabla/btn_notas_jalar"));
    EXPECT_EQ(launcher.currentStep(), NotesChartLauncher::kChartShownStep);
    EXPECT_EQ(pager().currentStep(), 1);
}

}  // namespace
}  // namespace clave::testing
