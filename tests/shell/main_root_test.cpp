// The main root: layout and language choice, each leading to its menu.
#include <gtest/gtest.h>

#include "shell/main_root.h"
#include "shell/menu_clip.h"
#include "shell_stage.h"

namespace clave::testing {
namespace {

// Walks the main root through its two choices by clicking buttons on a ShellStage: first the
// layout, then the language. After each click the root's current step is compared with the
// expected number, and the static functions of MainRoot are asked to read layout and language back
// from that number. The clicks must come in this order, because the language buttons of a layout
// are on screen only once that layout is chosen. The last two tests cover steps that carry no
// choice.
struct LanguageCase {
    bool tablet;
    int language;
    const char* button;
    int step;
    const char* title;  // the menu's own text in that language
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, RestsAtTheMenuOfThatLanguageAndLayout) {
    const LanguageCase& c = GetParam();
    ShellStage stage("update=fail");
    MainRoot& root = stage.enter();
    stage.takeLog();
    stage.click(std::string(ShellStage::kMainRoot) + (c.tablet ? "/btn_zoom_tab_esp" : "/btn_zoom_esp"));
    EXPECT_EQ(root.currentStep(), c.tablet ? MainRoot::kTabletLanguageStep : MainRoot::kPhoneLanguageStep);
    const MainRoot::Layout layout = c.tablet ? MainRoot::Layout::Tablet : MainRoot::Layout::Phone;
    EXPECT_EQ(MainRoot::layoutAt(root.currentStep()), layout);
    // Here only half the choice is made, so the step yields a layout but no language.
    EXPECT_EQ(MainRoot::languageAt(root.currentStep()), std::nullopt);
    // Only the buttons of the chosen layout are there.
    EXPECT_EQ(stage.find(std::string(ShellStage::kMainRoot) + (c.tablet ? "/btn_esp" : "/btn_esp_bis")), nullptr);
    stage.click(std::string(ShellStage::kMainRoot) + "/" + c.button);
    EXPECT_EQ(root.currentStep(), c.step);
    // The phone steps are 5 * (language + 1) and the tablet steps one more: language 3 gives 20 on
    // a phone and 21 on a tablet.
    EXPECT_EQ(MainRoot::languageMenuStep(c.tablet, c.language), c.step);
    EXPECT_EQ(MainRoot::layoutAt(c.step), layout);
    EXPECT_EQ(MainRoot::languageAt(c.step), c.language);
    EXPECT_FALSE(root.playing());
    auto& menu = stage.as<MenuClip>(ShellStage::kMenu);
    // All ten cases expect the same class, so the language shows only in the symbol's labels
    // below.
    EXPECT_EQ(menu.className(), "CLIPMENUESP_4");
    // An assertion, not an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(menu.symbol()->labels.empty());
    EXPECT_EQ(menu.symbol()->labels.front().text, c.title);
    // It stays there: the root never plays on.
    stage.frames(3);
    EXPECT_EQ(root.currentStep(), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    AllTen, LanguageChoice,
    ::testing::Values(LanguageCase{false, 0, "btn_esp", 5, "Clave: aprende música"},
                      LanguageCase{false, 1, "btn_ing", 10, "Clave: learn music"},
                      LanguageCase{false, 2, "btn_ital", 15, "Clave: impara la musica"},
                      LanguageCase{false, 3, "btn_fran", 20, "Clave : apprends la musique"},
                      LanguageCase{false, 4, "btn_port", 25, "Clave: aprenda música"},
                      LanguageCase{true, 0, "btn_esp_bis", 6, "Clave: aprende música"},
                      LanguageCase{true, 1, "btn_ing_bis", 11, "Clave: learn music"},
                      LanguageCase{true, 2, "btn_ital_bis", 16, "Clave: impara la musica"},
                      LanguageCase{true, 3, "btn_fran_bis", 21, "Clave : apprends la musique"},
                      LanguageCase{true, 4, "btn_port_bis", 26, "Clave: aprenda música"}),
    [](const auto& p) { return std::string(p.param.button); });

TEST(MainRoot, TheSizeChoiceStepAndUnusedStepsTellNoLayout) {
    // These border on real menu steps: 4 comes before the first, 7 follows the pair 5 and 6, and
    // 27 follows the last, 26.
    for (int step : {MainRoot::kSizeChoiceStep, 4, 7, 27}) {
        EXPECT_EQ(MainRoot::layoutAt(step), std::nullopt) << step;
        EXPECT_EQ(MainRoot::languageAt(step), std::nullopt) << step;
    }
}

TEST(MainRoot, WaitsAtTheSizeChoiceAndIgnoresButtonsOfTheOtherStep) {
    ShellStage stage;
    MainRoot& root = stage.enter();
    EXPECT_EQ(root.currentStep(), MainRoot::kSizeChoiceStep);
    EXPECT_FALSE(root.playing());
    stage.frames(3);
    EXPECT_EQ(root.currentStep(), MainRoot::kSizeChoiceStep);
    EXPECT_EQ(stage.find(std::string(ShellStage::kMainRoot) + "/btn_esp"), nullptr);
}

}  // namespace
}  // namespace clave::testing
