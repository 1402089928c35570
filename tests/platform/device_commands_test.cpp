/*
 * Checks the driver commands that let a script play the user towards the simulated device, and the
 * opener that prints addresses. The tests bring something on screen through the platform services,
 * run a command line, and then look at both the error text and the state of the device. A close or
 * answer command with nothing on screen is an error, and a wrong argument leaves things as they
 * were.
 */
#include "app/device_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_driver.h"
#include "app/printing_url_opener.h"
#include "device_fixture.h"

namespace clave::platform::testing {
namespace {

class DeviceCommandsTest : public DeviceTest {
protected:
    void makeDriver(const std::string& settings) {
        makeDevice(settings);
        driver = std::make_unique<HeadlessDriver>(rt.runtime(), out, err);
        // The driver gets these commands here, and they act on the device just made, so the device
        // has to come first.
        addDeviceCommands(*driver, *device);
    }
    // Runs one line; returns its error text, empty when it went well.
    std::string run(const std::string& line) {
        // Emptied before each line so that the result belongs to this line alone. The normal
        // output isn't emptied and builds up over a test.
        err.str("");
        driver->execute(line, 1);
        return err.str();
    }
    // Declared before the driver that writes to them: members are destroyed in reverse order, so
    // the streams outlive it.
    std::ostringstream out, err;
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(DeviceCommandsTest, ConsentAnswersTheFormOnScreen) {
    makeDriver("consent=required");
    EXPECT_EQ(run("consent yes"), "line 1: no consent form is on screen\n");
    ConsentService& consent = device->consent();
    consent.consentInformation().requestUpdate({});
    deliver();
    consent.loadConsentForm();
    deliver();
    consent.showConsentForm();
    // The rejected word doesn't close the form, so the valid answer on the next line still finds
    // it.
    EXPECT_EQ(run("consent maybe"), "line 1: consent takes yes or no\n");
    EXPECT_EQ(run("consent yes"), "");
    EXPECT_FALSE(consent.formOnScreen());
    EXPECT_EQ(consent.consentInformation().consentStatus(), ConsentStatus::Obtained);
}

TEST_F(DeviceCommandsTest, InterstitialCloseClosesTheAdOnScreen) {
    makeDriver("");
    EXPECT_EQ(run("interstitial close"), "line 1: no interstitial ad is on screen\n");
    auto ad = device->ads().createInterstitialAd();
    ad->load({});
    // The ad must have loaded before show, otherwise it wouldn't come on screen and the close
    // below would fail.
    deliver();
    ad->show();
    // A missing argument is reported even though an ad is there to close, and the ad stays up.
    EXPECT_EQ(run("interstitial"), "line 1: interstitial takes close\n");
    EXPECT_EQ(run("interstitial close"), "");
    EXPECT_FALSE(ad->onScreen());
}

TEST_F(DeviceCommandsTest, ServicesCloseClosesTheStoreServicesDialogOnScreen) {
    makeDriver("services=resolvable");
    EXPECT_EQ(run("services close"), "line 1: no store-services dialog is on screen\n");
    StoreServicesCheck& check = device->storeServices();
    check.showErrorDialog(check.resultCode());
    EXPECT_EQ(run("services"), "line 1: services takes close\n");
    EXPECT_EQ(run("services close"), "");
    EXPECT_EQ(check.dialogOnScreen(), std::nullopt);
}

TEST_F(DeviceCommandsTest, AdsPrintsBannersInterstitialsAndConsent) {
    makeDriver("services=resolvable");
    AdService& ads = device->ads();
    ads.setUp(AdNetwork::AdMob, "id");
    ads.initialise();
    // Left open on purpose for the listing, which adds "on screen" to the count of dialogs.
    device->storeServices().showErrorDialog(device->storeServices().resultCode());
    auto offScreen = ads.createBannerView();
    offScreen->setPlacement({.x = 6000, .y = 4000});
    offScreen->load({});
    offScreen->show();
    auto top = ads.createBannerView();
    top->setAdUnitId("banner-unit");
    top->setPlacement({.horizontal = HorizontalAlign::Centre, .vertical = VerticalAlign::Top});
    top->show();
    // Shown and then hidden, never loaded: the listing gives "hidden", "loads 0" and "no ad" for
    // this banner.
    top->hide();
    auto ad = ads.createInterstitialAd();
    ad->load({});
    ad->load({});
    device->consent().consentInformation().requestUpdate({});
    // Without this the loads would be counted but still pending, and the listing couldn't say "has
    // an ad" and "loaded yes".
    deliver();
    // The rejected command must print nothing to the normal output, since that is compared as a
    // whole below.
    EXPECT_EQ(run("ads x"), "line 1: ads takes nothing\n");
    EXPECT_EQ(run("ads"), "");
    EXPECT_EQ(out.str(),
              "ad service: set up 1, initialised 1\n"
              "store services: result 2, dialogs 1, on screen\n"
              "banners made: 2\n"
              "  banner 1: shown, placement x 6000 y 4000, unit \"\", loads 1, has an ad\n"
              "  banner 2: hidden, placement centre top, unit \"banner-unit\", loads 0, no ad\n"
              "interstitials made: 1\n"
              "  interstitial 1: loads 2, shows 0, loaded yes\n"
              "consent: status not required, updates 1, form loads 0, form shows 0, form on screen no\n");
}

TEST(PrintingUrlOpener, PrintsEachAddressAndRecordsIt) {
    std::ostringstream out;
    PrintingUrlOpener opener(out);
    EXPECT_TRUE(opener.open("https://example.com/a?id=x").opened);
    EXPECT_TRUE(opener.open("https://example.com/a?id=x").opened);
    // A file address is refused: it is printed with its own prefix but not recorded, so three
    // calls leave two entries. The repeated address is kept twice.
    EXPECT_FALSE(opener.open("file:///etc/passwd").opened);
    EXPECT_EQ(out.str(),
              "open: https://example.com/a?id=x\n"
              "open: https://example.com/a?id=x\n"
              "open refused: file:///etc/passwd\n");
    EXPECT_EQ(opener.opened().size(), 2u);
}

}  // namespace
}  // namespace clave::platform::testing
