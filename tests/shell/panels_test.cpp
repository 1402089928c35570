// The instructions and more-apps panels: open, close and store links.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "shell/menu_clip.h"
#include "shell/panels.h"
#include "shell_stage.h"

namespace clave::testing {
namespace {

// Opens and closes the menu's three panels and taps their store links, then checks the panel's
// step and the addresses the stage was asked to open. The fixture runs the same open-and-close
// path for each panel and also confirms that sections, ads and links were left alone. The link
// tests count requests, so that a handler registered twice would show up as one request too many.
// One panel uses the same control name for its opener and its first link, so what a click on it
// does depends on the panel's step.
const std::string kMenu = ShellStage::kMenu;

struct PanelCase {
    const char* instance;
    const char* opener;
    const char* closer;
    int openStep;
    bool openerStays;  // the opening control is still on screen at the open step
};

class PanelTest : public ::testing::TestWithParam<PanelCase> {
protected:
    void SetUp() override {
        stage.toMenu();
        // Read after the menu is reached, so that the load made by the ad set-up step is already
        // in the number.
        loadsBefore = stage.interstitialLoads();
    }
    std::string path(const std::string& control) const { return kMenu + "/" + GetParam().instance + "/" + control; }
    // Looks the clip up on each call, so the tests hold no reference across clicks.
    Clip& panel() { return stage.clip(kMenu + "/" + GetParam().instance); }
    // Opening and closing a panel moves no other clip and touches no ad.
    void expectNothingElseMoved() {
        EXPECT_EQ(stage.as<MenuClip>(kMenu).currentStep(), MenuClip::kAdSetUpStep);
        for (const char* section : {"rock", "blues", "funk", "latin", "ritmo", "notas"})
            EXPECT_EQ(stage.clip(kMenu + "/" + section).currentStep(), 1) << section;
        EXPECT_EQ(stage.interstitialLoads(), loadsBefore);
        EXPECT_EQ(stage.menuBanner()->visibility(), platform::BannerView::Visibility::Shown);
        EXPECT_TRUE(stage.opened().empty());
    }

    // GoogleTest builds a new fixture for every test, so each panel starts with a fresh stage and
    // no opened addresses.
    ShellStage stage{"update=fail"};
    int loadsBefore = 0;
};

TEST_P(PanelTest, OpensAndClosesInPlace) {
    const PanelCase& c = GetParam();
    EXPECT_EQ(panel().currentStep(), Panel::kClosedStep);
    EXPECT_FALSE(panel().playing());
    stage.click(path(c.opener));
    EXPECT_EQ(panel().currentStep(), c.openStep);
    EXPECT_FALSE(panel().playing());
    stage.frames(3);  // it rests there
    EXPECT_EQ(panel().currentStep(), c.openStep);
    // The opening control, where it is still on screen, leaves it open.
    if (c.openerStays) {
        // Skipped for "mas": once that panel is open, button_15 is a store link, and the click
        // would break the later check that nothing was opened.
        stage.click(path(c.opener));
        EXPECT_EQ(panel().currentStep(), c.openStep);
    }
    // The opening control lifts the panel above the menu's other children.
    auto& menu = stage.as<MenuClip>(kMenu);
    // Children are drawn in order, so the last one lies on top.
    EXPECT_EQ(menu.childAt(menu.numChildren() - 1), &panel());
    stage.click(path(c.closer));
    EXPECT_EQ(panel().currentStep(), Panel::kClosedStep);
    // The closing control exists only at the open step; its absence shows that the step's content
    // really changed, not just its number.
    EXPECT_EQ(stage.find(path(c.closer)), nullptr);
    expectNothingElseMoved();
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTest,
                         ::testing::Values(PanelCase{"instrucciones", "button_15", "button_14", 5, true},
                                           PanelCase{"mas_cosas", "btn_mas_jalar", "btn_mas_cerrar", 2, true},
                                           PanelCase{"mas", "button_15", "button_14", 5, false}),
                         [](const auto& p) { return std::string(p.param.instance); });

struct LinkCase {
    const char* panel;
    const char* opener;
    const char* link;
    std::string_view storeId;
};

TEST(StoreLinks, EachTapRequestsOneWindowWithThatStorePage) {
    const LinkCase links[] = {
        {"mas_cosas", "btn_mas_jalar", "btn_guit", settings::kBrisquelStoreId},
        {"mas_cosas", "btn_mas_jalar", "btn_bajo", settings::kCorvantisStoreId},
        {"mas_cosas", "btn_mas_jalar", "btn_piano", settings::kDravemontStoreId},
        {"mas_cosas", "btn_mas_jalar", "btn_bat", settings::kEsquironStoreId},
        {"mas_cosas", "btn_mas_jalar", "btn_nexil_esp", settings::kGalvestryStoreId},
        {"mas", "button_15", "button_15", settings::kHollimarchStoreId},
        {"mas", "button_15", "button_16", settings::kCorvantisStoreId},
        {"mas", "button_15", "button_17", settings::kJentaploStoreId},
    };
    for (const LinkCase& c : links) {
        SCOPED_TRACE(c.link);
        // A new stage for each link, so the list of opened addresses starts empty and the counts
        // below hold for every row.
        ShellStage stage("update=fail");
        stage.toMenu();
        std::string panel = kMenu + "/" + c.panel;
        std::string address = "https://play.google.com/store/apps/details?id=" + std::string(c.storeId);
        EXPECT_EQ(settings::storePageAddress(c.storeId), address);
        stage.click(panel + "/" + c.opener);
        // Kept for comparison, since the panels rest at different open steps: 5 for "mas" and 2
        // for "mas_cosas".
        int openStep = stage.clip(panel).currentStep();
        stage.click(panel + "/" + c.link);
        stage.click(panel + "/" + c.link);
        // Two taps, two equal requests. A handler that ran twice for a tap would give four
        // entries, and one that worked only once would give one.
        EXPECT_EQ(stage.opened(), (std::vector<std::string>{address, address}));
        EXPECT_EQ(stage.clip(panel).currentStep(), openStep);
        // Closed and opened again: still one request a tap.
        stage.click(panel + (std::string(c.panel) == "mas" ? "/button_14" : "/btn_mas_cerrar"));
        // Showing the open step again sets its links up again. If that added another handler, the
        // next tap would take the count from 2 to 4 instead of 3.
        stage.click(panel + "/" + c.opener);
        stage.click(panel + "/" + c.link);
        EXPECT_EQ(stage.opened().size(), 3u);
    }
}

TEST(StoreLinks, SecondPanelsOpenerIsNotItsFirstLink) {
    ShellStage stage("update=fail");
    stage.toMenu();
    std::string panel = kMenu + "/mas";
    // The second round repeats the first on a panel that has already been opened, to show that
    // closing it turns button_15 back into the opener.
    for (int round = 0; round < 2; ++round) {
        // At the closed step button_15 only opens: it is a control of its own.
        stage.click(panel + "/button_15");
        EXPECT_EQ(stage.clip(panel).currentStep(), SecondMoreAppsPanel::kOpenStep);
        // Opening adds no request: the count is 0 in the first round and 1 in the second, left
        // from the link tapped in the round before.
        EXPECT_EQ(stage.opened().size(), std::size_t(round));
        stage.click(panel + "/button_15");  // now the link to Hollimarch
        EXPECT_EQ(stage.opened().back(), settings::storePageAddress(settings::kHollimarchStoreId));
        stage.click(panel + "/button_14");
    }
    // Four clicks on button_15 in all, of which two opened the panel and two requested a page.
    EXPECT_EQ(stage.opened().size(), 2u);
}

}  // namespace
}  // namespace clave::testing
