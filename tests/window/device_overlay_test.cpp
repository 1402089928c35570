// The simulated device's screens as the window and the screenshot draw them:
// where each sits, what takes clicks, which language it speaks.
#include "app/window/device_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/screen_area.h"
#include "shell/main_root.h"
#include "shell/shell_stage.h"

namespace clave::window {
namespace {

using clave::testing::ShellStage;
using platform::AdPlacement;
using platform::HorizontalAlign;
using platform::VerticalAlign;

// The phone has no language chosen yet, while the tablet has language 1, for which the tests below
// expect English.
const ScreenArea kPhone{0, 0, kPhoneScreen.width, kPhoneScreen.height, std::nullopt};
const ScreenArea kTablet{0, 0, kTabletScreen.width, kTabletScreen.height, 1};

// The text must equal a whole text command, so a longer text that merely contains it doesn't
// count.
bool draws(const DeviceOverlay& overlay, const std::string& text) {
    return std::any_of(overlay.drawing.begin(), overlay.drawing.end(),
                       [&](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Text && c.text == text; });
}

// Gives the first region with the action, even when another screen covers it; only hit() tells
// whether a click gets there.
std::optional<DeviceOverlay::Region> regionOf(const DeviceOverlay& overlay, OverlayAction action) {
    for (const auto& r : overlay.regions)
        if (r.action == action) return r;
    return std::nullopt;
}

// The area sets the expected wording too: language 1 must give the English banner text, and the
// other areas with a visible banner have language 0 and must give the Spanish one.
struct BannerCase {
    const char* name;
    AdPlacement placement;
    ScreenArea area;
    std::optional<DeviceOverlay::Region> where;  // none: off the screen
};

class BannerPlacement : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerPlacement, ALoadedBannerOnScreenSitsAtItsPlacementAcrossTheWidth) {
    const BannerCase& c = GetParam();
    ShellStage stage;
    auto banner = stage.device().ads().createBannerView();
    banner->setAdaptiveSize();
    banner->setPlacement(c.placement);
    banner->load({});
    // The load is answered during a frame, so the banner has its ad by the time it is shown.
    stage.frame();
    banner->show();
    DeviceOverlay overlay = buildDeviceOverlay(stage.device(), c.area);
    if (!c.where) {
        EXPECT_TRUE(overlay.drawing.empty());
        // No value means the overlay holds nothing at that point, whereas None means it covers the
        // point but no action follows. A banner off the screen must not cover anything.
        EXPECT_EQ(overlay.hit({c.area.width / 2, 10}), std::nullopt);
        return;
    }
    ASSERT_EQ(overlay.regions.size(), 1u);
    const auto& r = overlay.regions.front();
    EXPECT_EQ(r.x, c.where->x);
    EXPECT_EQ(r.y, c.where->y);
    EXPECT_EQ(r.w, c.where->w);
    EXPECT_EQ(r.h, c.where->h);
    // It covers the app there; nobody taps the simulated banner.
    EXPECT_EQ(overlay.hit({r.x + r.w / 2, r.y + r.h / 2}), OverlayAction::None);
    // Just below the banner the click is free again.
    EXPECT_EQ(overlay.hit({r.x + r.w / 2, r.y + r.h + 1}), std::nullopt);
    EXPECT_TRUE(draws(overlay, c.area.language == 1 ? "Test ad" : "Anuncio de prueba"));
}

// Banners are 50 high on the 640 high screens and 60 on the tablet. One with no placement set sits
// at the bottom, so its top is at 640 - 50 = 590. A given position becomes the region's top left
// corner as it stands, and one beyond the tablet's 1024 x 768 leaves no region.
INSTANTIATE_TEST_SUITE_P(
    Placements, BannerPlacement,
    ::testing::Values(
        BannerCase{"TopCentreOfThePhone", AdPlacement::aligned(HorizontalAlign::Centre, VerticalAlign::Top),
                   ScreenArea{0, 0, 480, 640, 0}, DeviceOverlay::Region{0, 0, 480, 50}},
        BannerCase{"TopCentreOfTheTablet", AdPlacement::aligned(HorizontalAlign::Centre, VerticalAlign::Top), kTablet,
                   DeviceOverlay::Region{0, 0, 1024, 60}},
        BannerCase{"UnsetAtTheBottom", AdPlacement{}, ScreenArea{0, 0, 480, 640, 0},
                   DeviceOverlay::Region{0, 590, 480, 50}},
        BannerCase{"AtAPosition", AdPlacement::at(0, 100), ScreenArea{0, 0, 480, 640, 0},
                   DeviceOverlay::Region{0, 100, 480, 50}},
        BannerCase{"FarOutsideTheScreen", AdPlacement::at(6000, 4000), kTablet, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DeviceOverlay, ABannerIsDrawnOnlyWhileShownWithAnAd) {
    ShellStage stage("banner=fail");
    auto banner = stage.device().ads().createBannerView();
    banner->setPlacement(AdPlacement::aligned(HorizontalAlign::Centre, VerticalAlign::Top));
    // The banner is shown before it loads and stays so through the failed load, so in both checks
    // only the ad is lacking.
    banner->show();
    EXPECT_TRUE(buildDeviceOverlay(stage.device(), kPhone).drawing.empty()) << "shown before any load";
    banner->load({});
    stage.frame();
    EXPECT_TRUE(buildDeviceOverlay(stage.device(), kPhone).drawing.empty()) << "its load failed";
}

TEST(DeviceOverlay, HiddenBannerIsNotDrawn) {
    ShellStage stage;
    auto banner = stage.device().ads().createBannerView();
    banner->load({});
    stage.frame();
    banner->show();
    EXPECT_FALSE(buildDeviceOverlay(stage.device(), kPhone).drawing.empty());
    // The ad stays loaded here, so hiding alone has to remove the drawing.
    banner->hide();
    EXPECT_TRUE(buildDeviceOverlay(stage.device(), kPhone).drawing.empty());
}

struct LanguageCase {
    std::optional<int> language;
    const char* yes;
    const char* no;
};

class ConsentFormLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ConsentFormLanguage, SpeaksTheMenusLanguageOrEnglishBeforeOne) {
    ShellStage stage("consent=required");
    // The form comes up by itself in this scenario; settling gives the device time to bring it on.
    stage.settle();
    ASSERT_TRUE(stage.device().consent().formOnScreen());
    ScreenArea area = kPhone;
    // Only the language of the area varies, so one form is drawn again in each wording.
    area.language = GetParam().language;
    DeviceOverlay overlay = buildDeviceOverlay(stage.device(), area);
    EXPECT_TRUE(draws(overlay, GetParam().yes));
    EXPECT_TRUE(draws(overlay, GetParam().no));
    // Both answers lie on the screen, one above the other.
    auto yes = regionOf(overlay, OverlayAction::ConsentYes);
    auto no = regionOf(overlay, OverlayAction::ConsentNo);
    ASSERT_TRUE(yes && no);
    // The upper answer must end strictly before the lower begins, so the two can't share a click.
    // Being the lower one, "no" is the one checked against the bottom of the screen.
    EXPECT_LT(yes->y + yes->h, no->y);
    EXPECT_LE(no->y + no->h, area.height);
    EXPECT_GE(yes->x, 0);
    EXPECT_LE(yes->x + yes->w, area.width);
}

// The numbers stand for Spanish, English, Italian, French and Portuguese, from 0 to 4. With no
// language the form must read exactly as with 1.
INSTANTIATE_TEST_SUITE_P(Languages, ConsentFormLanguage,
                         ::testing::Values(LanguageCase{std::nullopt, "Consent", "Do not consent"},
                                           LanguageCase{0, "Consentir", "No consentir"},
                                           LanguageCase{1, "Consent", "Do not consent"},
                                           LanguageCase{2, "Acconsento", "Non acconsento"},
                                           LanguageCase{3, "Autoriser", "Ne pas autoriser"},
                                           LanguageCase{4, "Consentir", "Não consentir"}));

TEST(DeviceOverlay, TheConsentFormLiesOverTheInterstitialAndTakesEveryClick) {
    ShellStage stage("consent=required");
    stage.settle();
    auto ad = stage.device().ads().createInterstitialAd();
    ad->load({});
    stage.frame();
    ad->show();
    // Both screens have to be up together, or the checks on their order would prove nothing.
    ASSERT_TRUE(ad->onScreen() && stage.device().consent().formOnScreen());
    DeviceOverlay overlay = buildDeviceOverlay(stage.device(), kTablet);
    auto close = regionOf(overlay, OverlayAction::CloseInterstitial);
    ASSERT_TRUE(close);
    // The close button keeps its region in the overlay, but the form above it wins the point, so
    // the click closes nothing.
    EXPECT_EQ(overlay.hit({close->x + close->w / 2, close->y + close->h / 2}), OverlayAction::None);
    // Even a corner far from both answers is taken, so no click gets through to the advert or the
    // app.
    EXPECT_EQ(overlay.hit({1, 1}), OverlayAction::None);
    auto yes = regionOf(overlay, OverlayAction::ConsentYes);
    ASSERT_TRUE(yes);
    EXPECT_EQ(overlay.hit({yes->x + 1, yes->y + 1}), OverlayAction::ConsentYes);
}

// Nothing has been opened on this fresh stage, so each action meets a missing screen and must
// report false. This matters when a screen goes away between being drawn and being clicked.
TEST(DeviceOverlay, AnActionOnAScreenNoLongerThereDoesNothing) {
    ShellStage stage;
    for (OverlayAction action : {OverlayAction::ConsentYes, OverlayAction::ConsentNo, OverlayAction::CloseInterstitial,
                                 OverlayAction::CloseStoreDialog, OverlayAction::None})
        EXPECT_FALSE(performOverlayAction(stage.device(), action));
    // A refused consent answer must not be recorded either.
    EXPECT_EQ(stage.device().consent().consentInformation().consentStatus(), platform::ConsentStatus::Unknown);
}

TEST(DeviceOverlay, TheStoreServicesDialogSpeaksTheMenusLanguage) {
    ShellStage stage("services=resolvable");
    // The dialog is opened directly with the code this scenario makes the services report, without
    // going through the app.
    stage.device().storeServices().showErrorDialog(stage.device().storeServices().resultCode());
    ScreenArea french = kPhone;
    french.language = 3;
    DeviceOverlay overlay = buildDeviceOverlay(stage.device(), french);
    EXPECT_TRUE(draws(overlay, "Fermer"));
    auto close = regionOf(overlay, OverlayAction::CloseStoreDialog);
    ASSERT_TRUE(close);
    EXPECT_EQ(overlay.hit({close->x + close->w / 2, close->y + close->h / 2}), OverlayAction::CloseStoreDialog);
    // The dialog covers the whole screen, so a click beside its button is swallowed and doesn't
    // reach the app.
    EXPECT_EQ(overlay.hit({2, 2}), OverlayAction::None);
}

// The start-up screens come before any menu, so they carry no language.
const ScreenArea kStartup{0, 0, kStartupScreen.width, kStartupScreen.height, std::nullopt};

TEST(ScreenAreaOf, TheStartUpScreensThenTheLayoutChosenWithItsLanguage) {
    ShellStage stage;
    EXPECT_EQ(screenAreaOf(stage.runtime().stage().root()), kStartup);
    stage.enter();
    EXPECT_EQ(screenAreaOf(stage.runtime().stage().root()), kStartup) << "the size choice is still a start-up screen";
    stage.click(std::string(ShellStage::kMainRoot) + "/btn_zoom_esp");
    // Areas are compared whole, language included: choosing the phone size alone doesn't choose a
    // language yet.
    EXPECT_EQ(screenAreaOf(stage.runtime().stage().root()), kPhone);
}

TEST(ScreenAreaOf, TheTabletLayoutWithTheLanguageOfItsMenu) {
    ShellStage stage;
    stage.enter();
    stage.click(std::string(ShellStage::kMainRoot) + "/btn_zoom_tab_esp");
    // The size is known as soon as the tablet layout is picked, but the language stays empty until
    // a menu button sets it, here to 4.
    EXPECT_EQ(screenAreaOf(stage.runtime().stage().root()), (ScreenArea{0, 0, 1024, 768, std::nullopt}));
    stage.click(std::string(ShellStage::kMainRoot) + "/btn_port_bis");
    EXPECT_EQ(screenAreaOf(stage.runtime().stage().root()), (ScreenArea{0, 0, 1024, 768, 4}));
}

TEST(ScreenAreaOf, AMovieAloneByItsOwnSizeAndNothingLoadedAsTheStartUpScreen) {
    // The temporary stage lives until the whole expression ends, long enough for its root to be
    // measured.
    EXPECT_EQ(screenAreaOf(ShellStage("", "lecciones/funk3").runtime().stage().root()),
              (ScreenArea{0, 0, 480, 320, std::nullopt}));
    // A movie that can't be loaded must still leave a stage root to ask.
    ShellStage broken("", "no_such_movie");
    EXPECT_EQ(screenAreaOf(broken.runtime().stage().root()), kStartup);
}

}  // namespace
}  // namespace clave::window
