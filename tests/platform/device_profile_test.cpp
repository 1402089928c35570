#include "platform/device_profile.h"

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "runtime/url_opener.h"

namespace clave::platform {
namespace {

TEST(DeviceProfile, DefaultsAreAnOrdinaryDevice) {
    DeviceProfile p;
    EXPECT_TRUE(p.adsSupported);
    EXPECT_TRUE(p.networkSupported);
    EXPECT_EQ(p.services, DeviceProfile::Services::Available);
    EXPECT_EQ(p.consent, ConsentStatus::NotRequired);
    EXPECT_EQ(p.effectiveForm(), DeviceProfile::Form::Unavailable);
    EXPECT_FALSE(p.updateFailure);
    EXPECT_EQ(p.answer, DeviceProfile::Answer::Wait);
    EXPECT_FALSE(p.bannerFailure);
    EXPECT_EQ(p.interstitial, DeviceProfile::Interstitial::Ok);
    EXPECT_FALSE(p.raise);
}

TEST(DeviceProfile, AcceptsEveryKey) {
    DeviceProfile p;
    std::string error;
    ASSERT_TRUE(p.apply("ads=unsupported,network=unsupported,services=resolvable,consent=required,form=failing,"
                        "update=fail:4,answer=yes,banner=fail:8,interstitial=fail,raise=placement:2",
                        error))
        << error;
    EXPECT_FALSE(p.adsSupported);
    EXPECT_FALSE(p.networkSupported);
    EXPECT_EQ(p.services, DeviceProfile::Services::Resolvable);
    EXPECT_EQ(p.consent, ConsentStatus::Required);
    EXPECT_EQ(p.effectiveForm(), DeviceProfile::Form::Failing);
    ASSERT_TRUE(p.updateFailure);
    EXPECT_EQ(p.updateFailure->id, 4);
    EXPECT_EQ(p.answer, DeviceProfile::Answer::Yes);
    EXPECT_EQ(p.bannerFailure, 8);
    EXPECT_EQ(p.interstitial, DeviceProfile::Interstitial::Fail);
    EXPECT_EQ(p.interstitialFailure, 3);
    ASSERT_TRUE(p.raise);
    EXPECT_EQ(p.raise->operation, AdOperation::BannerPlacement);
    EXPECT_EQ(p.raise->call, 2);
}

TEST(DeviceProfile, LaterSettingsOverrideEarlierOnes) {
    DeviceProfile p;
    std::string error;
    ASSERT_TRUE(p.apply("banner=fail,consent=required,raise=load", error));
    ASSERT_TRUE(p.apply("banner=ok,consent=unknown,raise=none", error));
    EXPECT_FALSE(p.bannerFailure);
    EXPECT_EQ(p.consent, ConsentStatus::Unknown);
    EXPECT_EQ(p.effectiveForm(), DeviceProfile::Form::Unavailable);
    EXPECT_FALSE(p.raise);
}

TEST(DeviceProfile, RefusesBadSettingsAndKeepsTheProfile) {
    struct Case {
        const char* settings;
        const char* error;
    };
    const Case cases[] = {
        {"", "device setting \"\" is not key=value"},
        {"ads", "device setting \"ads\" is not key=value"},
        {"=yes", "device setting \"=yes\" is not key=value"},
        {"ads=unsupported,", "device setting \"\" is not key=value"},
        {"colour=red", "unknown device setting \"colour\""},
        {"ads=maybe", "device setting ads=\"maybe\": expected supported or unsupported"},
        {"ads=", "device setting ads=\"\": expected supported or unsupported"},
        {"ads=unsupported,ads=supported", "device setting \"ads\" is given twice"},
        {"consent=notrequired", "expected not-required, required, obtained or unknown"},
        {"banner=fail:", "expected ok, fail or fail:<code>"},
        {"banner=fail:x", "expected ok, fail or fail:<code>"},
        {"interstitial=fail:99999999999", "expected ok, none, fail or fail:<code>"},
        {"update=broken", "expected ok, fail or fail:<id>"},
        {"answer=maybe", "expected yes, no or wait"},
        {"services=gone", "expected available, unavailable or resolvable"},
        {"form=sometimes", "expected available, unavailable or failing"},
        {"raise=hide", "device setting raise=\"hide\""},
        {"raise=load:0", "device setting raise=\"load:0\""},
        {"raise=load:1:2", "device setting raise=\"load:1:2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        DeviceProfile p;
        std::string error;
        EXPECT_FALSE(p.apply(std::string("network=unsupported,") + c.settings, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(p.networkSupported) << "a refused setting changed the profile";
    }
}

TEST(Settings, StorePagesAreWebAddressesOfTheDetailsPage) {
    for (auto id : {settings::kBrisquelStoreId, settings::kCorvantisStoreId, settings::kDravemontStoreId,
                    settings::kEsquironStoreId, settings::kGalvestryStoreId, settings::kHollimarchStoreId,
                    settings::kJentaploStoreId}) {
        std::string address = settings::storePageAddress(id);
        EXPECT_TRUE(isWebAddress(address)) << address;
        EXPECT_EQ(address, std::string(settings::kStoreSite) + "/store/apps/details?id=" + std::string(id));
    }
}

}  // namespace
}  // namespace clave::platform
