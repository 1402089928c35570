// The start-up movie: its consent flow on each kind of device, and its enter button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "shell/main_root.h"
#include "shell/shell_classes.h"
#include "shell/startup_root.h"
#include "shell_stage.h"
#include "tests/support/test_runtime.h"

namespace clave::testing {
namespace {

using ::testing::ElementsAreArray;

const std::string kUpdateError = "ERROR: [4] The consent information could not be updated";

struct ConsentCase {
    const char* name;
    const char* device;
    // Every debug line of the flow, both update requests' answers included.
    std::vector<std::string> log;
    int initialisations;  // of the ad service by the start-up movie; as many start-up banners
    int formLoads;
    int formShows;
};

class ConsentFlow : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentFlow, RunsOncePerUpdateAnswer) {
    const ConsentCase& c = GetParam();
    ShellStage stage(c.device);
    stage.settle();
    EXPECT_THAT(stage.takeLog(), ElementsAreArray(c.log));
    const auto& ads = stage.device().ads();
    EXPECT_EQ(ads.setUps(), 1);
    EXPECT_EQ(ads.applicationId(), settings::kAdMobApplicationId);
    EXPECT_EQ(ads.initialisations(), c.initialisations);
    EXPECT_EQ(ads.bannerViews().size(), std::size_t(c.initialisations));
    for (const auto& banner : ads.bannerViews()) {
        EXPECT_EQ(banner->visibility(), platform::BannerView::Visibility::Shown);
        EXPECT_EQ(banner->placement().x, 6000);
        EXPECT_EQ(banner->placement().y, 4000);
        EXPECT_FALSE(banner->placement().horizontal.has_value());
        EXPECT_EQ(banner->adUnitId(), "");
        EXPECT_TRUE(banner->adaptiveSize());
        EXPECT_EQ(banner->loads(), 1);
    }
    EXPECT_EQ(stage.device().consent().consentInformation().updateRequests(), 2);
    EXPECT_EQ(stage.device().consent().formLoads(), c.formLoads);
    EXPECT_EQ(stage.device().consent().formShows(), c.formShows);
    // The flow never touches the enter button, which waits whatever it found.
    EXPECT_EQ(stage.startup().currentStep(), StartupRoot::kStartupStep);
    EXPECT_TRUE(stage.startup().nextTapLoads());
}

const std::vector<std::string> kTwoUpdates{"updateSuccessHandler", "updateSuccessHandler"};
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<std::string> kTwoBanners{"Ad Received", "Ad Received"};

INSTANTIATE_TEST_SUITE_P(
    EveryRow, ConsentFlow,
    ::testing::Values(
        // No form: straight to the status check, which finds not required.
        ConsentCase{"NotRequiredNoForm", "", plus(kTwoUpdates, kTwoBanners), 2, 0, 0},
        // A form while the status is already obtained: not shown, banner requested.
        ConsentCase{"FormButObtained", "consent=obtained,form=available", plus(kTwoUpdates, kTwoBanners), 2, 2, 0},
        ConsentCase{"FormButNotRequired", "consent=not-required,form=available", plus(kTwoUpdates, kTwoBanners), 2, 2,
                    0},
        // A form while the status is unknown: not shown, and the status check ends the flow.
        ConsentCase{"FormButUnknown", "consent=unknown,form=available", kTwoUpdates, 0, 2, 0},
        // Required: the form loads (once per update answer), shows once, and the yes leads to the banner.
        ConsentCase{"RequiredAnsweredYes", "consent=required,answer=yes", plus(kTwoUpdates, {"Ad Received"}), 1, 2, 1},
        ConsentCase{"RequiredAnsweredNo", "consent=required,answer=no", kTwoUpdates, 0, 2, 1},
        ConsentCase{"FormFailsToLoad", "consent=required,form=failing", kTwoUpdates, 0, 2, 0},
        ConsentCase{"RequiredWithoutForm", "consent=required,form=unavailable", kTwoUpdates, 0, 0, 0},
        ConsentCase{"UnknownStatus", "consent=unknown", kTwoUpdates, 0, 0, 0},
        ConsentCase{"UpdateFails", "update=fail:4",
                    {"updateFailureHandler", kUpdateError, "updateFailureHandler", kUpdateError}, 0, 0, 0},
        // A start-up banner's error: one line each, the banner stays.
        ConsentCase{"BannerError", "banner=fail:5", plus(kTwoUpdates, {"ERROR: 5", "ERROR: 5"}), 2, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ConsentFlow, FormWaitsForTheUserAndCoversTheMainMovie) {
    ShellStage stage("consent=required");
    stage.enter();  // before the flow has ended: the main movie loads at once
    stage.settle();
    EXPECT_TRUE(stage.device().consent().formOnScreen());
    EXPECT_EQ(stage.as<MainRoot>(ShellStage::kMainRoot).currentStep(), MainRoot::kSizeChoiceStep);
    EXPECT_TRUE(stage.device().ads().bannerViews().empty());
    ASSERT_TRUE(stage.device().consent().answerForm(true));
    stage.settle();
    EXPECT_EQ(stage.device().ads().bannerViews().size(), 1u);
}

TEST(EnterButton, LoadsTheMainMovieIntoItsOwnLoader) {
    ShellStage stage;
    StartupRoot& startup = stage.startup();
    stage.click("movie/content/button_1");
    Loader* loader = startup.currentMainMovieLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->host(), &startup);
    EXPECT_EQ(startup.childAt(startup.numChildren() - 1), loader);
    EXPECT_EQ(loader->content(), nullptr);  // nothing waits for the load
    EXPECT_EQ(startup.currentStep(), StartupRoot::kMainMovieStep);
    EXPECT_FALSE(startup.playing());
    EXPECT_FALSE(startup.nextTapLoads());
    stage.frame();
    auto* main = dynamic_cast<MainRoot*>(loader->content());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->currentStep(), MainRoot::kSizeChoiceStep);
    // The enter button is gone at the main movie step: a second tap cannot happen.
    EXPECT_EQ(stage.find("movie/content/button_1"), nullptr);
}

// A start-up movie whose enter button stays at step 5, over a stand-in main movie.
TEST(EnterButton, TogglesWhereItStaysWithinReach) {
    TestRuntime rt;
    platform::Device device(rt.runtime(), {});
    registerShellClasses(rt.runtime().classes(), device);
    rt.files().put("2", R"({"format":1,"root":"m","symbols":{"m":{"class":"Probe","steps":3}}})");
    Clip* root = rt.start(R"({"format":1,"root":"s","symbols":{
        "s":{"class":"StartupRoot","steps":5,"placements":[{"name":"button_1","symbol":"b","from":1,"to":5}]},
        "b":{"kind":"button","shapes":[{"w":10,"h":10}]}}})");
    auto& startup = dynamic_cast<StartupRoot&>(*root);
    auto tap = [&] { rt.runtime().stage().click(*startup.childByName("button_1")); };

    tap();
    rt.runtime().events().deliverPending();
    Loader* first = startup.currentMainMovieLoader();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->content(), nullptr);
    std::weak_ptr<DisplayObject> firstMain = first->content()->weak_from_this();

    tap();  // unloads, removes and forgets the loader
    EXPECT_EQ(startup.currentMainMovieLoader(), nullptr);
    EXPECT_EQ(startup.numChildren(), 1u);
    EXPECT_EQ(startup.currentStep(), StartupRoot::kMainMovieStep);
    EXPECT_TRUE(startup.nextTapLoads());
    EXPECT_TRUE(firstMain.expired());

    tap();  // a fresh main movie through a new loader, from its first step
    rt.runtime().events().deliverPending();
    ASSERT_NE(startup.currentMainMovieLoader(), nullptr);
    ASSERT_NE(startup.currentMainMovieLoader()->content(), nullptr);
    EXPECT_EQ(startup.currentMainMovieLoader()->content()->currentStep(), 1);
    EXPECT_FALSE(startup.nextTapLoads());
}

}  // namespace
}  // namespace clave::testing
