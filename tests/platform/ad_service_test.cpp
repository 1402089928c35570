/*
 * Checks the simulated ad service and the store-services check against device profiles given as
 * settings strings. Tests make a device, attach listeners that append to a shared list of heard
 * events, act, and then deliver what is pending. The recurring pattern is that a call changes
 * state at once but reports later, so the list is checked as empty before delivery and for its
 * exact content after it. Taking the list also empties it, which is why successive checks see just
 * the new events.
 */
#include <gtest/gtest.h>

#include "device_fixture.h"

namespace clave::platform::testing {
namespace {

// Both helpers attach under the fixture's owner and write into the same list, so the order of
// events across listeners can be compared as plain strings.
class AdServiceTest : public DeviceTest {
protected:
    std::shared_ptr<BannerView> listenedBanner() {
        auto banner = device->ads().createBannerView();
        banner->loaded().listen(&owner, "loaded", record<AdEvent>("loaded"));
        // Written by hand instead of with record so that the error code becomes part of the entry,
        // as in "error 3".
        banner->error().listen(&owner, "error", [this](const AdEvent& e) {
            heard.push_back("error " + std::to_string(e.errorCode));
        });
        return banner;
    }
    void listen(InterstitialAd& ad) {
        ad.loaded().listen(&owner, "loaded", record<AdEvent>("loaded"));
        ad.error().listen(&owner, "error",
                          [this](const AdEvent& e) { heard.push_back("error " + std::to_string(e.errorCode)); });
        ad.shown().listen(&owner, "shown", record<AdEvent>("shown"));
        ad.dismissed().listen(&owner, "dismissed", record<AdEvent>("dismissed"));
    }
};

TEST_F(AdServiceTest, SupportFlagsAndVersionFollowTheProfile) {
    struct Case {
        const char* settings;
        bool supported;
        bool network;
    };
    // The two flags are independent: a device without ads still supports the network, and one
    // without the network still supports ads.
    for (const auto& c : {Case{"", true, true}, Case{"ads=unsupported", false, true},
                          Case{"network=unsupported", true, false}}) {
        SCOPED_TRACE(c.settings);
        makeDevice(c.settings);
        EXPECT_EQ(device->ads().isSupported(), c.supported);
        EXPECT_EQ(device->ads().supportsNetwork(AdNetwork::AdMob), c.network);
        EXPECT_FALSE(device->ads().version().empty());
    }
}

TEST_F(AdServiceTest, EachInitialisationIsFollowedByAnAdvertisingId) {
    makeDevice();
    AdService& ads = device->ads();
    std::vector<AdvertisingIdEvent> ids;
    ads.advertisingId().listen(&owner, "id", [&](const AdvertisingIdEvent& e) { ids.push_back(e); });
    ads.setUp(AdNetwork::AdMob, "app-id");
    ads.initialise();
    ads.initialise();
    // Nothing may arrive inside initialise itself; both reports wait for the delivery below.
    EXPECT_TRUE(ids.empty());
    deliver();
    // Asserted, not expected, because the next lines read the first element and must not run on an
    // empty vector.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].advertisingId, AdService::kAdvertisingId);
    EXPECT_FALSE(ids[0].limitTracking);
    EXPECT_EQ(ads.applicationId(), "app-id");
    EXPECT_EQ(ads.initialisations(), 2);
}

TEST_F(AdServiceTest, BannerLoadReportsLaterEachTime) {
    struct Case {
        const char* settings;
        const char* outcome;
    };
    // A failure without a number reports code 3; a number after the colon replaces it, so fail:17
    // gives "error 17".
    for (const auto& c : {Case{"", "loaded"}, Case{"banner=fail", "error 3"}, Case{"banner=fail:17", "error 17"}}) {
        SCOPED_TRACE(c.settings);
        makeDevice(c.settings);
        auto banner = listenedBanner();
        banner->load(AdRequest::defaultRequest());
        // A second load before the first has reported is neither merged nor dropped: two loads
        // give two outcomes.
        banner->load(AdRequest::defaultRequest());
        EXPECT_TRUE(takeHeard().empty());
        deliver();
        EXPECT_EQ(takeHeard(), (std::vector<std::string>{c.outcome, c.outcome}));
        EXPECT_EQ(banner->loads(), 2);
    }
}

TEST_F(AdServiceTest, BannerKeepsItsSettingsAndVisibility) {
    makeDevice();
    auto banner = device->ads().createBannerView();
    // A banner that was never shown is told apart from one that was shown and then hidden.
    EXPECT_EQ(banner->visibility(), BannerView::Visibility::NotShown);
    banner->setAdaptiveSize();
    banner->setAdUnitId("unit");
    banner->setPlacement({.horizontal = HorizontalAlign::Centre, .vertical = VerticalAlign::Top});
    banner->show();
    EXPECT_EQ(banner->visibility(), BannerView::Visibility::Shown);
    banner->hide();
    EXPECT_EQ(banner->visibility(), BannerView::Visibility::Hidden);
    EXPECT_TRUE(banner->adaptiveSize());
    EXPECT_EQ(banner->adUnitId(), "unit");
    // A placement made of alignments is described in words, one made of coordinates by its
    // numbers.
    EXPECT_EQ(describePlacement(banner->placement()), "centre top");
    EXPECT_EQ(describePlacement({.x = 6000, .y = 4000}), "x 6000 y 4000");
    EXPECT_NE(device->ads().createBannerView(), banner);
    // The second banner was a temporary that the test has already let go, and it is counted all
    // the same.
    EXPECT_EQ(device->ads().bannerViews().size(), 2u);
}

TEST_F(AdServiceTest, UnsupportedAdsAcceptEveryCallAndNeverReport) {
    makeDevice("ads=unsupported");
    AdService& ads = device->ads();
    ads.advertisingId().listen(&owner, "id", record<AdvertisingIdEvent>("id"));
    ads.setUp(AdNetwork::AdMob, "app-id");
    ads.initialise();
    auto banner = listenedBanner();
    banner->load({});
    banner->show();
    auto ad = ads.createInterstitialAd();
    // Lack of support doesn't show as a null ad. Callers get a usable object that counts its loads
    // but never becomes loaded.
    ASSERT_NE(ad, nullptr);
    listen(*ad);
    ad->load({});
    // Settling goes further than a single delivery, so the silence checked next isn't just a
    // report that is still on its way.
    settle();
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(ad->loads(), 1);
}

TEST_F(AdServiceTest, InterstitialLoadsShowsAndIsDismissedByTheUser) {
    makeDevice();
    auto ad = device->ads().createInterstitialAd();
    ASSERT_NE(ad, nullptr);
    ad->setAdUnitId("unit");
    ad->load({});
    listen(*ad);  // attached after the load began: still hears it
    EXPECT_FALSE(ad->isLoaded());
    // This early show is lost, not postponed: the ad isn't put on screen when the load completes,
    // and the count at the end is 1 although show was called twice.
    ad->show();  // nothing loaded yet
    EXPECT_FALSE(ad->onScreen());
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    // The ad is on screen as soon as show returns, while the shown event waits for the next
    // delivery.
    EXPECT_TRUE(ad->onScreen());
    EXPECT_FALSE(ad->isLoaded());  // showing uses the ad up
    EXPECT_TRUE(takeHeard().empty());
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"shown"}));
    settle();
    EXPECT_TRUE(ad->onScreen());  // stays until closed
    EXPECT_TRUE(device->closeShownInterstitial());
    // The result tells whether an ad was there to close, so the second call answers false.
    EXPECT_FALSE(device->closeShownInterstitial());
    // Closing follows the same rule as showing: the state has changed, the event is still pending.
    EXPECT_TRUE(takeHeard().empty());
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed"}));
    EXPECT_EQ(ad->shows(), 1);
}

TEST_F(AdServiceTest, FailedInterstitialLoadLeavesItNotLoaded) {
    makeDevice("interstitial=fail:9");
    auto ad = device->ads().createInterstitialAd();
    listen(*ad);
    ad->load({});
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"error 9"}));
    EXPECT_FALSE(ad->isLoaded());
    // Showing after a failed load does nothing at all: no event, no error and no entry in the
    // count.
    ad->show();
    settle();
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(ad->shows(), 0);
}

TEST_F(AdServiceTest, DeviceCanGiveNoInterstitial) {
    makeDevice("interstitial=none");
    // On such a device creation itself gives null, so code that creates an interstitial has to
    // check the pointer before using it.
    EXPECT_EQ(device->ads().createInterstitialAd(), nullptr);
    EXPECT_FALSE(device->closeShownInterstitial());
}

TEST_F(AdServiceTest, RaiseMakesExactlyTheChosenCallThrow) {
    struct Case {
        const char* settings;
        int throwingCall;  // of the operation below
    };
    // Without a number the first call throws; show:2 lets call 1 pass and throws on call 2. Calls
    // are counted from 1, so a throwingCall of 0 matches none of them.
    for (const auto& c : {Case{"raise=show", 1}, Case{"raise=show:2", 2}, Case{"raise=none", 0}}) {
        SCOPED_TRACE(c.settings);
        makeDevice(c.settings);
        auto banner = device->ads().createBannerView();
        // Three calls, so that there is one after the latest throw, which proves that the
        // operation works again.
        for (int call = 1; call <= 3; ++call) {
            if (call == c.throwingCall) {
                try {
                    banner->show();
                    // Reached just when show returned normally; without it a missing exception
                    // would pass unnoticed.
                    ADD_FAILURE() << "call " << call << " did not throw";
                } catch (const AdServiceError& e) {
                    EXPECT_STREQ(e.what(), "AdServiceError: show failed on this device");
                }
            } else {
                EXPECT_NO_THROW(banner->show()) << "call " << call;
            }
        }
    }
}

TEST_F(AdServiceTest, EveryGuardedOperationCanRaise) {
    // Operations on the service are handled first and return before a banner is made. The others
    // need a banner, whose creation must succeed so that the exception can come only from the
    // operation under test.
    auto run = [](Device& d, AdOperation op) {
        AdService& ads = d.ads();
        switch (op) {
            case AdOperation::SetUp: ads.setUp(AdNetwork::AdMob, "id"); return;
            case AdOperation::Initialise: ads.initialise(); return;
            case AdOperation::CreateBanner: ads.createBannerView(); return;
            default: break;
        }
        auto banner = ads.createBannerView();
        switch (op) {
            case AdOperation::BannerSize: banner->setAdaptiveSize(); return;
            case AdOperation::BannerUnit: banner->setAdUnitId("u"); return;
            case AdOperation::BannerPlacement: banner->setPlacement({}); return;
            case AdOperation::BannerLoad: banner->load({}); return;
            case AdOperation::BannerShow: banner->show(); return;
            default: return;
        }
    };
    for (auto op : {AdOperation::SetUp, AdOperation::Initialise, AdOperation::CreateBanner, AdOperation::BannerSize,
                    AdOperation::BannerUnit, AdOperation::BannerPlacement, AdOperation::BannerLoad,
                    AdOperation::BannerShow}) {
        SCOPED_TRACE(operationName(op));
        makeDevice(std::string("raise=") + operationName(op));
        EXPECT_THROW(run(*device, op), AdServiceError);
        // The profile raises on the first call alone, so the same operation on the same device now
        // goes through.
        EXPECT_NO_THROW(run(*device, op));
        // Lets what the second run started, such as a banner load, finish on this device before
        // the next turn replaces it.
        settle();
    }
}

TEST_F(AdServiceTest, StoreServicesCheckFollowsTheProfile) {
    struct Case {
        const char* settings;
        int result;
        bool resolvable;
    };
    for (const auto& c : {Case{"", StoreServicesCheck::kSuccess, false},
                          Case{"services=unavailable", StoreServicesCheck::kServiceMissing, false},
                          Case{"services=resolvable", StoreServicesCheck::kUpdateRequired, true}}) {
        SCOPED_TRACE(c.settings);
        makeDevice(c.settings);
        StoreServicesCheck& check = device->storeServices();
        EXPECT_EQ(check.resultCode(), c.result);
        EXPECT_EQ(check.isUserResolvableError(check.resultCode()), c.resolvable);
        // Nothing has been shown yet, so there is nothing to close.
        EXPECT_FALSE(check.closeErrorDialog());
        check.showErrorDialog(check.resultCode());
        // The dialog is recorded for whatever code is passed, even success and codes the user
        // can't resolve; choosing when to show it is up to the caller.
        EXPECT_EQ(check.dialogsShown(), std::vector<int>{c.result});
        // Compares an optional with an int, which is false when no dialog is up, so this checks
        // presence and code together.
        EXPECT_EQ(check.dialogOnScreen(), c.result);
        // Closing takes it off the screen, and it stays among those shown.
        EXPECT_TRUE(check.closeErrorDialog());
        EXPECT_EQ(check.dialogOnScreen(), std::nullopt);
        EXPECT_FALSE(check.closeErrorDialog());
        EXPECT_EQ(check.dialogsShown(), std::vector<int>{c.result});
    }
}

}  // namespace
}  // namespace clave::platform::testing
