/*
 * Checks the simulated consent flow: request an update, load the form, show it, have it answered,
 * hear the dismissal. The profile string decides how each stage turns out, and results arrive in a
 * later delivery, not inside the call that asks for them. Status and form availability stay at
 * their initial values until an update has been delivered successfully. The second fixture runs
 * the flow up to a shown form, so that its tests can start from there.
 */
#include <gtest/gtest.h>

#include "device_fixture.h"

namespace clave::platform::testing {
namespace {

using ConsentServiceTest = DeviceTest;

TEST_F(ConsentServiceTest, UpdateOutcomeComesLaterAndReachesListenersAttachedAfterTheRequest) {
    makeDevice();
    ConsentInformation& info = device->consent().consentInformation();
    // Made before a listener exists, yet its outcome is heard: events go to whoever is listening
    // at delivery. With the second request below that makes two successes.
    info.requestUpdate({});
    info.updateSucceeded().listen(&owner, "success", record<ConsentUpdateEvent>("success"));
    info.updateFailed().listen(&owner, "failure", record<ConsentUpdateFailureEvent>("failure"));
    info.requestUpdate({});
    EXPECT_TRUE(takeHeard().empty());
    // Asking changes nothing yet; status and availability move when the outcome is delivered.
    EXPECT_EQ(info.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(info.isConsentFormAvailable());
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(info.consentStatus(), ConsentStatus::NotRequired);
    EXPECT_EQ(info.updateRequests(), 2);
}

TEST_F(ConsentServiceTest, TheConsentInformationIsOneObject) {
    makeDevice();
    // Compares addresses, so listeners attached through one call belong to the same object that a
    // later call returns.
    EXPECT_EQ(&device->consent().consentInformation(), &device->consent().consentInformation());
}

TEST_F(ConsentServiceTest, FailedUpdateCarriesItsIdAndMessageAndChangesNothing) {
    // The profile also asks for required consent, so a status that is still Unknown afterwards
    // shows that the failed update didn't apply it.
    makeDevice("update=fail:7,consent=required");
    ConsentInformation& info = device->consent().consentInformation();
    ConsentError error;
    info.updateFailed().listen(&owner, "failure", [&](const ConsentUpdateFailureEvent& e) { error = e.error; });
    info.updateSucceeded().listen(&owner, "success", record<ConsentUpdateEvent>("success"));
    info.requestUpdate({});
    deliver();
    EXPECT_EQ(error.id, 7);
    EXPECT_EQ(error.message, "The consent information could not be updated");
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(info.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(info.isConsentFormAvailable());
}

// What an update and a form load report, for each profile that reaches a row of the flow.
TEST_F(ConsentServiceTest, ProfileDecidesStatusFormAndFormLoad) {
    struct Case {
        const char* settings;
        ConsentStatus status;
        bool formAvailable;
        const char* formLoad;
    };
    // Form availability follows the consent setting unless the form setting overrides it: required
    // consent alone brings a form, and form=unavailable takes it away. A failing form differs from
    // an unavailable one in that it is announced as available and fails only when loaded.
    const Case cases[] = {
        {"", ConsentStatus::NotRequired, false, "load failed"},
        {"consent=required", ConsentStatus::Required, true, "loaded"},
        {"consent=required,form=failing", ConsentStatus::Required, true, "load failed"},
        {"consent=required,form=unavailable", ConsentStatus::Required, false, "load failed"},
        {"consent=obtained,form=available", ConsentStatus::Obtained, true, "loaded"},
        {"consent=not-required,form=available", ConsentStatus::NotRequired, true, "loaded"},
        {"consent=unknown", ConsentStatus::Unknown, false, "load failed"},
        {"consent=unknown,form=available", ConsentStatus::Unknown, true, "loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        makeDevice(c.settings);
        ConsentService& consent = device->consent();
        consent.consentInformation().requestUpdate({});
        // The status has to be delivered before it is compared; before this it would be Unknown in
        // all the cases.
        deliver();
        EXPECT_EQ(consent.consentInformation().consentStatus(), c.status);
        EXPECT_EQ(consent.consentInformation().isConsentFormAvailable(), c.formAvailable);
        consent.formLoadSucceeded().listen(&owner, "loaded", record<ConsentFormEvent>("loaded"));
        consent.formLoadFailed().listen(&owner, "failed", record<ConsentFormEvent>("load failed"));
        consent.loadConsentForm();
        EXPECT_TRUE(takeHeard().empty());
        deliver();
        // Both listeners are attached, so an exact match also proves that the opposite outcome
        // wasn't reported.
        EXPECT_EQ(takeHeard(), (std::vector<std::string>{c.formLoad}));
    }
}

class ConsentFormTest : public DeviceTest {
protected:
    // Updates, loads and shows the form, with a dismissed listener.
    void showForm(const std::string& settings) {
        makeDevice(settings);
        ConsentService& consent = device->consent();
        consent.consentInformation().requestUpdate({});
        // Each stage is delivered before the next begins, so the form is loaded by the time it is
        // shown.
        deliver();
        consent.loadConsentForm();
        deliver();
        // The update and the load have no listeners here, so the list holds nothing but
        // dismissals.
        consent.formDismissed().listen(&owner, "dismiss", [this](const ConsentFormEvent& e) {
            heard.push_back(e.error ? "dismissed with error" : "dismissed");
        });
        // Returns with the form on screen and nothing delivered since, which leaves the answer and
        // the dismissal for the test to step through.
        consent.showConsentForm();
    }
    ConsentStatus status() { return device->consent().consentInformation().consentStatus(); }
};

TEST_F(ConsentFormTest, AnswerFromTheProfileComesLaterThenTheDismissal) {
    struct Case {
        const char* answer;
        ConsentStatus after;
    };
    // Refusing leaves the status at Required, the same as before the form; agreeing moves it to
    // Obtained.
    for (const auto& c : {Case{"yes", ConsentStatus::Obtained}, Case{"no", ConsentStatus::Required}}) {
        SCOPED_TRACE(c.answer);
        showForm(std::string("consent=required,answer=") + c.answer);
        EXPECT_TRUE(device->consent().formOnScreen());
        // The answer and the dismissal take two deliveries. After this one the form is gone and
        // the status is set, but the listener hasn't been called.
        deliver();  // the user answers
        EXPECT_FALSE(device->consent().formOnScreen());
        EXPECT_EQ(status(), c.after);
        EXPECT_TRUE(takeHeard().empty());
        deliver();
        EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed"}));
        EXPECT_EQ(device->consent().formShows(), 1);
    }
}

TEST_F(ConsentFormTest, WaitingFormStaysUntilAnswered) {
    showForm("consent=required");
    // The profile names no answer, so even settling leaves the form up until answerForm is called.
    settle();
    EXPECT_TRUE(device->consent().formOnScreen());
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_TRUE(device->consent().answerForm(true));
    // The late answer is refused and has no effect: the status ends as Obtained, from the first
    // one.
    EXPECT_FALSE(device->consent().answerForm(false));  // already closed
    EXPECT_TRUE(takeHeard().empty());
    deliver();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed"}));
    EXPECT_EQ(status(), ConsentStatus::Obtained);
}

TEST_F(ConsentFormTest, AnsweredConsentSurvivesALaterUpdate) {
    showForm("consent=required");
    device->consent().answerForm(true);
    // On its own this profile makes an update report Required, as the table above shows; the
    // user's answer takes precedence.
    device->consent().consentInformation().requestUpdate({});
    settle();
    EXPECT_EQ(status(), ConsentStatus::Obtained);
}

TEST_F(ConsentFormTest, SecondShowWhileOnScreenAddsNothing) {
    showForm("consent=required");
    // Ignored while the form is up: it queues no second form, adds no error and isn't counted.
    device->consent().showConsentForm();
    device->consent().answerForm(false);
    settle();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed"}));
    EXPECT_EQ(device->consent().formShows(), 1);
}

TEST_F(ConsentFormTest, ShowWithoutALoadedFormOnlyReportsAnError) {
    // The answer in the profile is never used, because no form gets on screen, and the status
    // stays Unknown because no update was requested.
    makeDevice("consent=required,answer=yes");
    device->consent().formDismissed().listen(&owner, "dismiss", [this](const ConsentFormEvent& e) {
        heard.push_back(e.error ? "dismissed with error" : "dismissed");
    });
    device->consent().showConsentForm();
    EXPECT_FALSE(device->consent().formOnScreen());
    settle();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed with error"}));
    EXPECT_EQ(status(), ConsentStatus::Unknown);
}

TEST_F(ConsentFormTest, ALoadedFormIsShownOnce) {
    showForm("consent=required,answer=no");
    settle();
    // Throws away the dismissal from the first showing, so the check below sees just what the
    // second show causes.
    takeHeard();
    // Showing uses the loaded form up, so another show needs another load. This one fails like a
    // show without a load, and the count stays at 1.
    device->consent().showConsentForm();
    settle();
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"dismissed with error"}));
    EXPECT_EQ(device->consent().formShows(), 1);
}

}  // namespace
}  // namespace clave::platform::testing
