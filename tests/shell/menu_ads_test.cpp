// The menu clip's ad set-up step and its ad steps, as the section menus drive them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "shell/menu_clip.h"
#include "shell_stage.h"

namespace clave::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Visibility = platform::BannerView::Visibility;

// Clicks through the sections of the menu clip and reads the effect of each step from the
// simulated device: banner visibility, interstitial loads and shows, handlers and log lines.
// Reaching the menu runs the ad set-up step; later clicks on sections and lessons send the clip to
// the preload, banner-off, return or quiet step. Load counts add up over the life of a stage, so
// each expected number depends on all the clicks before it. Ad events arrive when the stage
// settles, and taking the log empties it, so the order of settle, takeLog and click matters.
const std::string kMenu = ShellStage::kMenu;
// The consent update fails, so that the start-up movie makes no ad calls of its own.
const std::string kQuietStartup = "update=fail";

// Enters the menu itself, so a test calls it once and fetches the clip afterwards. The consent
// update's lines and the bracketed errors are dropped, and the remaining lines keep their order.
// It does not settle the stage, which leaves the later initialisation report out of the result.
std::vector<std::string> menuSetUpLog(ShellStage& stage) {
    stage.toMenu();
    auto log = stage.takeLog();
    std::erase_if(log, [](const std::string& l) { return l.starts_with("update") || l.starts_with("ERROR: ["); });
    return log;
}

TEST(MenuSetUp, ShowsTheBannerAtTheTopCentreAndLoadsTheInterstitial) {
    ShellStage stage(kQuietStartup);
    EXPECT_THAT(menuSetUpLog(stage), ElementsAre("Google Play Services are Available",
                                                 "Ad service supported:    true",
                                                 "Ad service version:      7.3.0-sim"));
    auto& menu = stage.as<MenuClip>(kMenu);
    EXPECT_EQ(menu.currentStep(), MenuClip::kAdSetUpStep);
    EXPECT_FALSE(menu.playing());
    const platform::BannerView* banner = stage.menuBanner();
    // Stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(banner, nullptr);
    // The device's banner and the one the clip holds must be the same object, not two with equal
    // settings.
    EXPECT_EQ(banner, menu.banner());
    EXPECT_EQ(banner->visibility(), Visibility::Shown);
    EXPECT_EQ(banner->placement().horizontal, platform::HorizontalAlign::Centre);
    EXPECT_EQ(banner->adUnitId(), settings::kBannerAdUnitId);
    EXPECT_TRUE(banner->adaptiveSize());
    EXPECT_EQ(banner->loads(), 1);
    EXPECT_EQ(stage.device().ads().setUps(), 2);  // the start-up movie's and its own
    // One fewer than the set-ups: the start-up movie does not get as far as initialising when the
    // consent update fails.
    EXPECT_EQ(stage.device().ads().initialisations(), 1);
    ASSERT_NE(menu.interstitialAd(), nullptr);
    EXPECT_EQ(menu.interstitialAd()->adUnitId(), settings::kInterstitialAdUnitId);
    EXPECT_EQ(stage.interstitialLoads(), 1);
    platform::BannerView* view = menu.banner();
    // Listeners are looked up by owner and handler name, so renaming a handler in the clip breaks
    // these checks even if the behaviour stays the same.
    EXPECT_TRUE(view->opened().hasListener(&menu, "openedHandler"));
    EXPECT_TRUE(view->closed().hasListener(&menu, "closedHandler"));
    platform::InterstitialAd* ad = menu.interstitialAd();
    EXPECT_TRUE(ad->loaded().hasListener(&menu, "loadedHandler"));
    EXPECT_TRUE(ad->error().hasListener(&menu, "errorHandler"));
    EXPECT_TRUE(ad->shown().hasListener(&menu, "interstitial_showHandler"));
    EXPECT_TRUE(ad->dismissed().hasListener(&menu, "interstitial_dismissedHandler"));
    // Every child is armed for bring-to-front.
    for (const auto& child : menu.children()) EXPECT_TRUE(armedBy(*child, menu, "bringToFrontHandler"));
    // The initialisation reports the advertising id: the id, then the flag.
    stage.settle();
    // The set-up lines were already taken by menuSetUpLog, so exactly these two remain once the
    // pending events have run.
    EXPECT_THAT(stage.takeLog(), ElementsAre(std::string(platform::AdService::kAdvertisingId), "false"));
}

// What one kind of device should lead to. The log is compared whole and in order, so a line too
// many fails as surely as a missing one.
struct DeviceCase {
    const char* name;
    const char* device;
    std::vector<std::string> log;
    bool menuBanner;
    int dialogs;
};

class MenuOnDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(MenuOnDevice, GoesOnWhateverTheDevice) {
    const DeviceCase& c = GetParam();
    // Options are joined by commas: the first case becomes "update=fail,ads=unsupported".
    ShellStage stage(kQuietStartup + "," + c.device);
    EXPECT_EQ(menuSetUpLog(stage), c.log);
    // Only missing ad or network support prevents the banner; trouble with the store services does
    // not.
    EXPECT_EQ(stage.menuBanner() != nullptr, c.menuBanner);
    EXPECT_EQ(stage.device().storeServices().dialogsShown().size(), std::size_t(c.dialogs));
    auto& menu = stage.as<MenuClip>(kMenu);
    EXPECT_EQ(menu.currentStep(), MenuClip::kAdSetUpStep);
    EXPECT_FALSE(menu.playing());
    EXPECT_EQ(stage.interstitialLoads(), 1);  // made and loaded all the same
    for (const auto& child : menu.children()) EXPECT_TRUE(armedBy(*child, menu, "bringToFrontHandler"));
}

// The runs of spaces are part of the compared text.
const char* const kSupported = "Ad service supported:    true";
const char* const kVersion = "Ad service version:      7.3.0-sim";

INSTANTIATE_TEST_SUITE_P(
    Devices, MenuOnDevice,
    ::testing::Values(
        DeviceCase{"AdsUnsupported", "ads=unsupported",
                   {"Google Play Services are Available", "Ad service supported:    false", kVersion}, false, 0},
        DeviceCase{"NetworkUnsupported", "network=unsupported",
                   {"Google Play Services are Available", kSupported, kVersion}, false, 0},
        DeviceCase{"ServicesUnavailable", "services=unavailable",
                   {"Google Play Services aren't available on this device", kSupported, kVersion}, true, 0},
        // The user can mend it: the platform's dialog, and no line.
        DeviceCase{"ServicesResolvable", "services=resolvable", {kSupported, kVersion}, true, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The raise option names an operation, with an optional count after a colon. In "setup:2" the
// second set-up raises, which is the menu's own, since the start-up movie has already done the
// first.
struct RaiseCase {
    const char* raise;
    bool bannerMade;  // before the error
};

class GuardedBlock : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(GuardedBlock, WritesTheErrorAndGoesOn) {
    ShellStage stage(kQuietStartup + ",raise=" + GetParam().raise);
    auto log = menuSetUpLog(stage);
    // Three ordinary lines plus the error. The assertion also guards the access to log[3].
    ASSERT_EQ(log.size(), 4u);
    std::string operation = GetParam().raise;
    // "setup:2" becomes "setup". Without a colon find returns npos, and substr then keeps the
    // whole name.
    operation = operation.substr(0, operation.find(':'));
    EXPECT_EQ(log[3], "AdServiceError: " + operation + " failed on this device");
    auto& menu = stage.as<MenuClip>(kMenu);
    EXPECT_EQ(menu.banner() != nullptr, GetParam().bannerMade);
    // A banner made before the error is still shown, by the step's second show.
    if (menu.banner() != nullptr) {
        EXPECT_EQ(menu.banner()->visibility(), Visibility::Shown);
    }
    // Whichever operation raises, the interstitial is still made and loaded, so an error in the
    // banner's part must not end the whole step.
    EXPECT_EQ(stage.interstitialLoads(), 1);
    EXPECT_EQ(menu.currentStep(), MenuClip::kAdSetUpStep);
    for (const auto& child : menu.children()) EXPECT_TRUE(armedBy(*child, menu, "bringToFrontHandler"));
}

INSTANTIATE_TEST_SUITE_P(Raises, GuardedBlock,
                         ::testing::Values(RaiseCase{"setup:2", false}, RaiseCase{"initialise", false},
                                           RaiseCase{"banner", false}, RaiseCase{"size", true},
                                           RaiseCase{"unit", true}, RaiseCase{"placement", true},
                                           RaiseCase{"load", true}, RaiseCase{"show", true}),
                         [](const auto& p) {
                             // A test name may not contain a colon, so the count is cut off here
                             // as well.
                             std::string name = p.param.raise;
                             return name.substr(0, name.find(':'));
                         });

// Opens a lesson from the blues section; then hides it and goes back.
struct LessonTrip {
    // Only a reference, so the stage must outlive the trip. The calls follow the order of a visit:
    // openSection, openLesson, hideLesson, back; each one clicks a control that the step before
    // has brought up.
    ShellStage& stage;
    void openSection() { stage.click(kMenu + "/blues/btn_funk"); }
    void openLesson() { stage.click(kMenu + "/blues/lecc16/btn_funk_jalar"); }
    void hideLesson() { stage.click(kMenu + "/blues/lecc16/btn_remove_child"); }
    void back() { stage.click(kMenu + "/blues/btn_regresar"); }
};

TEST(AdPolicy, BannerOffWithALessonAndBackOnReturnWithTheInterstitial) {
    ShellStage stage(kQuietStartup);
    auto& menu = stage.toMenu();
    LessonTrip trip{stage};
    stage.settle();  // the first interstitial has loaded
    // Clears the set-up lines, so that the exact log comparisons below see only what the trip
    // causes.
    stage.takeLog();

    trip.openSection();  // preload step
    EXPECT_EQ(menu.currentStep(), MenuClip::kPreloadStep);
    // The set-up step made the first load and the preload step adds the second.
    EXPECT_EQ(stage.interstitialLoads(), 2);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Shown);

    trip.openLesson();  // banner-off step
    EXPECT_EQ(menu.currentStep(), MenuClip::kBannerOffStep);
    // The banner-off step loads as well as hiding the banner: the count goes from 2 to 3.
    EXPECT_EQ(stage.interstitialLoads(), 3);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Hidden);

    trip.hideLesson();  // a hidden lesson leaves the banner hidden
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Hidden);
    // Lets the latest load finish. The return step shows an interstitial only if it has loaded, so
    // without this the show count below could stay at 0.
    stage.settle();

    trip.back();  // return step: the loaded interstitial, then the banner
    EXPECT_EQ(menu.currentStep(), MenuClip::kReturnStep);
    EXPECT_EQ(menu.interstitialAd()->shows(), 1);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Shown);
    // The show is reported through an event, which has to run before the log is read.
    stage.settle();
    EXPECT_THAT(stage.takeLog(), ElementsAre("interstitial shown"));
    ASSERT_TRUE(stage.device().closeShownInterstitial());
    stage.settle();
    EXPECT_THAT(stage.takeLog(), ElementsAre("interstitial dismissed"));

    // Reopening the kept section: step 5, no ad changes.
    int loads = stage.interstitialLoads();
    // The section was opened before and is kept, so the menu has nothing to prepare. The load
    // count stays at 3 and the show count at 1.
    stage.click(kMenu + "/blues/btn_funk");
    EXPECT_EQ(menu.currentStep(), MenuClip::kQuietStep);
    EXPECT_EQ(stage.interstitialLoads(), loads);
    EXPECT_EQ(menu.interstitialAd()->shows(), 1);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Shown);
}

TEST(AdPolicy, AnInterstitialThatFailedIsNotShownButTheBannerIs) {
    ShellStage stage(kQuietStartup + ",interstitial=fail:9");
    auto& menu = stage.toMenu();
    LessonTrip trip{stage};
    trip.openSection();
    trip.openLesson();
    trip.hideLesson();
    // The failure reaches the clip as an event and must arrive before the return step decides
    // whether there is something to show.
    stage.settle();
    EXPECT_THAT(stage.takeLog(), Contains("Error9"));
    trip.back();
    EXPECT_EQ(menu.currentStep(), MenuClip::kReturnStep);
    // The ad object still exists after a failed load, so its show counter can be read; the return
    // step must leave it at 0 and still bring the banner back.
    EXPECT_EQ(menu.interstitialAd()->shows(), 0);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Shown);
    stage.settle();
    EXPECT_THAT(stage.takeLog(), Not(Contains("interstitial shown")));
}

TEST(AdPolicy, WithoutAnInterstitialOrABannerEveryStepStillWorks) {
    // With both options neither object is made, so each step of the trip meets null pointers and
    // has to pass over them.
    ShellStage stage(kQuietStartup + ",interstitial=none,ads=unsupported");
    auto& menu = stage.toMenu();
    EXPECT_EQ(menu.interstitialAd(), nullptr);
    EXPECT_EQ(menu.banner(), nullptr);
    LessonTrip trip{stage};
    trip.openSection();
    trip.openLesson();
    trip.hideLesson();
    trip.back();
    EXPECT_EQ(menu.currentStep(), MenuClip::kReturnStep);
    // Runs the events still pending, which must also cope with the missing ads.
    stage.settle();
}

TEST(AdPolicy, EachPreloadLoadsAndArmsTheChildrenWithItsOwnHandlerOnce) {
    ShellStage stage(kQuietStartup);
    auto& menu = stage.toMenu();
    stage.click(kMenu + "/blues/btn_funk");
    // A send to the preload step while the menu clip shows it runs no script.
    stage.click(kMenu + "/blues/btn_regresar");
    stage.click(kMenu + "/blues/btn_funk");
    // One load from set-up and one from the first preload. The second opening adds none, because
    // the clip is already at that step.
    EXPECT_EQ(stage.interstitialLoads(), 2);
    stage.click(kMenu + "/blues/lecc16/btn_funk_jalar");  // banner-off step
    // Coming from the banner-off step this is a real change of step, so the preload script runs
    // again. The loads are then set-up 1, preload 2, banner-off 3, preload 4.
    stage.click(kMenu + "/ritmo/btn_funk");             // the preload step again
    EXPECT_EQ(menu.currentStep(), MenuClip::kPreloadStep);
    EXPECT_EQ(stage.interstitialLoads(), 4);
    for (const auto& child : menu.children()) {
        EXPECT_TRUE(armedBy(*child, menu, "bringToFrontHandler"));
        EXPECT_TRUE(armedBy(*child, menu, "bringToFrontHandler (preload step)"));
        // The preload script has run twice, yet each child carries two handlers and not three:
        // adding the same handler again does not register it a second time.
        EXPECT_EQ(child->handlerCount(), 2u);
    }
}

}  // namespace
}  // namespace clave::testing
