/*
 * Checks that a device profile starts with working defaults, that its settings string is parsed
 * item by item, and that a bad string is refused as a whole. Profiles are changed through apply(),
 * which returns false and fills the error text on failure, so the tests read the fields after a
 * success and the text after a refusal. The help text is run back through the parser to keep the
 * two in agreement. A last test pins the form of the store page addresses.
 */
#include "platform/device_profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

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
    // No form has been set here, yet effectiveForm() must still give an answer; with consent not
    // required it is Unavailable.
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
    // The number after the colon is carried through: update=fail:4 gives id 4, and banner=fail:8
    // below gives 8.
    EXPECT_EQ(p.updateFailure->id, 4);
    EXPECT_EQ(p.answer, DeviceProfile::Answer::Yes);
    EXPECT_EQ(p.bannerFailure, 8);
    EXPECT_EQ(p.interstitial, DeviceProfile::Interstitial::Fail);
    // The string said just interstitial=fail, so the code 3 comes from the profile and not from
    // the setting.
    EXPECT_EQ(p.interstitialFailure, 3);
    ASSERT_TRUE(p.raise);
    // raise=placement:2 splits at the colon into the operation and the number of the call, here
    // BannerPlacement and 2.
    EXPECT_EQ(p.raise->operation, AdOperation::BannerPlacement);
    EXPECT_EQ(p.raise->call, 2);
}

TEST(DeviceProfile, LaterSettingsOverrideEarlierOnes) {
    DeviceProfile p;
    std::string error;
    ASSERT_TRUE(p.apply("banner=fail,consent=required,raise=load", error));
    // A key may come again in a second apply(), while a repeat inside one string is refused. The
    // values ok and none must clear what the first call stored, not just leave it alone.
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
    // Each error is looked for as a part of the message, so a row may hold just its tail. A
    // trailing comma counts as one more, empty item. 99999999999 does not fit a 32-bit int and
    // must be refused, not wrapped; calls to raise at count from 1, so load:0 is refused too.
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
        {"banner=fail:", "expected ok, fail or fail:CODE"},
        {"banner=fail:x", "expected ok, fail or fail:CODE"},
        {"interstitial=fail:99999999999", "expected ok, fail, fail:CODE or none"},
        {"update=broken", "expected ok, fail or fail:ID"},
        {"answer=maybe", "expected wait, yes or no"},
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
        // A good item goes before every bad one: a parser that wrote fields while reading would
        // have turned the network off before it met the error. The empty row becomes
        // "network=unsupported," and fails on the empty item after the comma.
        EXPECT_FALSE(p.apply(std::string("network=unsupported,") + c.settings, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(p.networkSupported) << "a refused setting changed the profile";
    }
}

// Every value the help shows is one the parser takes, and every key it
// takes is in the help: the two read one table.
TEST(DeviceProfile, HelpShowsExactlyTheValuesThatAreTaken) {
    std::istringstream help(DeviceProfile::usage());
    std::string line;
    std::getline(help, line);  // the heading
    std::vector<std::string> keys;
    // Reads word by word, so line holds a single word from here on, and an entry is told from
    // prose by its equals sign.
    while (help >> line) {
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;  // a word of help text
        std::string key = line.substr(0, eq);
        keys.push_back(key);
        std::istringstream values(line.substr(eq + 1));
        for (std::string value; std::getline(values, value, '|');) {
            // Placeholders in the help are not values themselves, so each is swapped for an
            // example before parsing: fail:CODE becomes fail:7, and OPERATION[:N] becomes load:2.
            for (auto [word, example] : {std::pair{"OPERATION[:N]", "load:2"}, {"CODE", "7"}, {"ID", "7"}}) {
                if (auto at = value.find(word); at != std::string::npos) value.replace(at, std::strlen(word), example);
            }
            DeviceProfile p;
            std::string error;
            EXPECT_TRUE(p.apply(key + "=" + value, error)) << key << "=" << value << ": " << error;
        }
    }
    // With no keys found, the loops would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty());
    DeviceProfile p;
    std::string error;
    EXPECT_FALSE(p.apply("colour=red", error));
    // The refusal of an unknown key lists the known ones, which gives the parser's own view of its
    // keys to hold against the help.
    for (const std::string& key : keys) EXPECT_NE(error.find(key), std::string::npos) << key << " not in: " << error;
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
