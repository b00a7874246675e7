// The data link's sign-ins to the four services, its sign-outs, and what each reports.
#include "settings/datalink/DataLinkManager.h"

#include "DataLinkFixture.h"
#include "sdk/accounts/OrvikIdAuthorization.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/PlatformMessageSetting.h"
#include "shell/CommonPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Service = net::wire::DataLinkServiceType;
using Failed = DataLinkManager::DataLinkAuthFailedType;
using Tessera::Social::OrvikId::Authorization;

// Absent text prints as "null" while empty text prints as nothing, so the event lines below keep
// the two apart.
std::string TextOrNull(const net::wire::Text& text) { return text ? *text : "null"; }

// Records every report of a sign-in as one line in `events`, so a test can compare what was
// reported, how often and in which order. The lines live on the fixture because a report can come
// long after `Auth` has returned.
class DataLinkSignInTest : public datalink_testing::DataLinkFixture {
protected:
    // Both callbacks capture `this` and may run inside the call or later, when the test completes
    // the sign-in or returns from the browser.
    void Auth(Service type) {
        DataLinkManager::Auth(
            type,
            [this](const DataLinkServiceAuthInfo& info) {
                // The line holds the numeric service type, the id, the token and the code. A GPGS
                // sign-in of P1 gives "success 2 P1 null null", since that service fills in
                // neither token nor code.
                events.push_back("success " + std::to_string(static_cast<int>(info.ServiceType)) + " " +
                                 TextOrNull(info.ServiceId) + " " + TextOrNull(info.AccessToken) + " " +
                                 TextOrNull(info.AuthCode));
            },
            [this](Failed failed) { events.push_back(failed == Failed::GC ? "failure GC" : "failure NORMAL"); });
    }
    /// The state the account-ID page was opened with; empty when none was opened.
    std::string OpenedState() {
        const auto arguments = native.LastArguments("OpenUrl");
        if (arguments.empty()) return {};
        const std::string& url = arguments.front();
        const auto at = url.find("state=");
        // "state=" is six characters long, so the value starts at `at + 6` and ends before the
        // next '&'. With `at` 10 and the '&' at 18, the length is 18 - 10 - 6 = 2. If no '&'
        // follows, the count becomes huge and `substr` stops at the end of the URL.
        return at == std::string::npos ? std::string() : url.substr(at + 6, url.find('&', at) - at - 6);
    }
    // Plays the browser's return by handing over the callback URL, then steps so that popups can
    // open or close before the test looks at them. The code and the state go into the URL
    // unescaped, so pass plain characters.
    void ReturnFromBrowser(const std::string& state, const std::string& code) {
        Authorization::HandleUriScheme("quillhaven://orvik_id/callback?code=" + code + "&state=" + state);
        runtime.Step(12);
    }

    std::vector<std::string> events;
};

// One row of the sign-in table. `before` runs ahead of the `Auth` call and `after` follows it;
// either may be left empty.
struct SignInCase {
    const char* name;
    Service type;
    std::function<void(DataLinkSignInTest&)> before;
    std::function<void(DataLinkSignInTest&)> after;  ///< what the service does once asked
    // The whole list of events in order; an empty list means that neither callback may run.
    std::vector<std::string> expected;
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const SignInCase& c) { return out << c.name; }

// The table's lambdas receive a `DataLinkSignInTest&`, through which a derived class may not reach
// protected members. The helpers therefore cast down to this class first, which holds because
// `ReportTheOutcome` passes its own `*this`.
class DataLinkSignIns : public DataLinkSignInTest, public testing::WithParamInterface<SignInCase> {
public:
    // Friends of the table below: the fixture's members are protected.
    static void SignedIn(DataLinkSignInTest& test) { static_cast<DataLinkSignIns&>(test).SignInToGameService("P1"); }
    // The player is set before the completion because the success report carries its id.
    static void Completes(DataLinkSignInTest& test, bool success) {
        auto& self = static_cast<DataLinkSignIns&>(test);
        self.gameService->SetPlayer("P1");
        EXPECT_TRUE(self.gameService->CompleteSignIn(success));
    }
    // Completes a login before `Auth` is called. The id "fb-7" differs from the "fb-8" of a login
    // made during the case, so the expected line shows which of the two was reported.
    static void SocialLoggedIn(DataLinkSignInTest& test) {
        auto& self = static_cast<DataLinkSignIns&>(test);
        self.social.LogInWithReadPermissions({}, {});
        self.social.CompleteLogin(platform::SocialAccessToken{"fb-7", "token-7"});
    }
    // Checks that the latest login asked for the data link's own permissions, then answers it.
    // `nullopt` stands for a login that brought no token and is expected to end in "failure
    // NORMAL".
    static void SocialCompletes(DataLinkSignInTest& test, bool success) {
        auto& self = static_cast<DataLinkSignIns&>(test);
        EXPECT_EQ(self.social.AskedPermissions().back(), DataLinkManager::SocialLoginPermissions());
        self.social.CompleteLogin(success ? std::optional(platform::SocialAccessToken{"fb-8", "token-8"}) : std::nullopt);
    }
};

TEST_P(DataLinkSignIns, ReportTheOutcome) {
    const SignInCase& c = GetParam();
    // Calling an empty `std::function` throws, so a step the case leaves out has to be skipped
    // here and after `Auth`.
    if (c.before) c.before(*this);
    Auth(c.type);
    if (c.after) c.after(*this);
    EXPECT_EQ(events, c.expected);
}

// The types print as 1 for GC, 2 for GPGS and 4 for FACEBOOK. A GC sign-in without a signed-in
// player reports twice: "failure GC" at once, then the real outcome when the service answers. The
// value 9 matches none of the services and must report nothing.
INSTANTIATE_TEST_SUITE_P(
    Services, DataLinkSignIns,
    testing::Values(
        SignInCase{"GpgsSignedIn", Service::GPGS, DataLinkSignIns::SignedIn, {}, {"success 2 P1 null null"}},
        SignInCase{"GpgsSignsIn", Service::GPGS, {}, [](auto& t) { DataLinkSignIns::Completes(t, true); },
                   {"success 2 P1 null null"}},
        SignInCase{"GpgsRefused", Service::GPGS, {}, [](auto& t) { DataLinkSignIns::Completes(t, false); },
                   {"failure NORMAL"}},
        SignInCase{"GcSignedIn", Service::GC, DataLinkSignIns::SignedIn, {}, {"success 1 P1 null null"}},
        SignInCase{"GcFailsAtOnceThenSignsIn", Service::GC, {}, [](auto& t) { DataLinkSignIns::Completes(t, true); },
                   {"failure GC", "success 1 P1 null null"}},
        SignInCase{"GcFailsAtOnceThenIsRefused", Service::GC, {}, [](auto& t) { DataLinkSignIns::Completes(t, false); },
                   {"failure GC", "failure NORMAL"}},
        SignInCase{"SocialLoggedIn", Service::FACEBOOK, DataLinkSignIns::SocialLoggedIn, {},
                   {"success 4 fb-7 token-7 null"}},
        SignInCase{"SocialLogsIn", Service::FACEBOOK, {}, [](auto& t) { DataLinkSignIns::SocialCompletes(t, true); },
                   {"success 4 fb-8 token-8 null"}},
        SignInCase{"SocialCancelled", Service::FACEBOOK, {}, [](auto& t) { DataLinkSignIns::SocialCompletes(t, false); },
                   {"failure NORMAL"}},
        SignInCase{"UnknownService", static_cast<Service>(9), {}, {}, {}}),
    [](const testing::TestParamInfo<SignInCase>& info) { return std::string(info.param.name); });

// Nothing is stepped or completed here, so the failure must come from inside `Auth` while the
// sign-in is still pending. Whoever calls `Auth` for GC has to cope with a second report later.
TEST_F(DataLinkSignInTest, TheGcFailureComesBeforeTheSignInIsAnswered) {
    Auth(Service::GC);
    EXPECT_EQ(events, std::vector<std::string>{"failure GC"});
    EXPECT_EQ(gameService->PendingSignIns(), 1u);
}

TEST_F(DataLinkSignInTest, TheAccountIdSignInOpensThePageWithAFreshLongStateAndReportsTheCode) {
    Auth(Service::ORVIK_ID);
    // The cancel popup needs some frames to come up before `ShownNotice` can see it.
    runtime.Step(12);
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::DatalinkOrvikIDCancel);
    const std::string state = OpenedState();
    EXPECT_EQ(state.size(), Authorization::StateLength) << "128 random bits, not a number in [0, 1]";
    EXPECT_EQ(state.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Builds a state of the right length that cannot match: one character repeated, chosen to
    // differ from the real state's first. A state starting with 'a' gives "bbb...", any other
    // gives "aaa...".
    ReturnFromBrowser(std::string(state.size(), state.front() == 'a' ? 'b' : 'a'), "wrong");
    EXPECT_TRUE(events.empty()) << "another state is ignored";
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::DatalinkOrvikIDCancel);
    // The callback with the wrong state did not use up the sign-in, so the right one still
    // completes it.
    ReturnFromBrowser(state, "code-1");
    // The reported id is this device's stored search id, not something taken from the callback
    // URL; the callback supplies just the code.
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    EXPECT_EQ(events, std::vector<std::string>{"success 3 " + searchId + " null code-1"});
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::None) << "the cancel popup closed";
    EXPECT_FALSE(Authorization::IsRunning());

    // `OpenedState` reads the latest `OpenUrl` call, so it now returns the state of the second
    // sign-in.
    Auth(Service::ORVIK_ID);
    EXPECT_NE(OpenedState(), state) << "each sign-in its own state";
}

// The state matches here, so the callback is accepted and ends the sign-in; the empty code alone
// turns it into a failure.
TEST_F(DataLinkSignInTest, AnEmptyAccountIdCodeFails) {
    Auth(Service::ORVIK_ID);
    runtime.Step(12);
    ReturnFromBrowser(OpenedState(), "");
    EXPECT_EQ(events, std::vector<std::string>{"failure NORMAL"});
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::None);
}

TEST_F(DataLinkSignInTest, TheCancelPopupsOkAbortsTheAccountIdSignIn) {
    Auth(Service::ORVIK_ID);
    runtime.Step(12);
    // Taken before the cancel so that the late callback carries the genuine state. It is then
    // ignored because the sign-in has ended, not because the state differs.
    const std::string state = OpenedState();
    CommonPopup* cancel = ShownMessage();
    ASSERT_NE(cancel, nullptr);
    // The popup offers to cancel, so its OK is what aborts the sign-in.
    cancel->OnOkButton();
    EXPECT_EQ(events, std::vector<std::string>{"failure NORMAL"});
    EXPECT_FALSE(Authorization::IsRunning()) << "the state is cleared";
    ReturnFromBrowser(state, "late");
    EXPECT_EQ(events.size(), 1u) << "a late callback reports nothing";
}

TEST_F(DataLinkSignInTest, AnAccountIdSignInWithoutABrowserFailsAtOnce) {
    // Must be set before `Auth`, which opens the page during the call: the failure is expected
    // before any frame is stepped. The steps afterwards show that no cancel popup turns up late.
    native.answers.urlOpened = false;
    Auth(Service::ORVIK_ID);
    EXPECT_EQ(events, std::vector<std::string>{"failure NORMAL"});
    runtime.Step(12);
    EXPECT_EQ(ShownNotice(), CommonPopupSmallNode::None);
}

// The two flags say whether the game service and the social login are still signed in after the
// logout.
struct LogoutCase {
    const char* name;
    Service type;
    bool gameServiceAfter;
    bool socialAfter;
};

class DataLinkLogouts : public DataLinkSignInTest, public testing::WithParamInterface<LogoutCase> {};

// Signs in to both services first, so each case shows the service that must be left alone as well
// as the one signed out.
TEST_P(DataLinkLogouts, SignOutOfTheirServiceOnly) {
    SignInToGameService("P1");
    social.LogInWithReadPermissions({}, {});
    social.CompleteLogin(platform::SocialAccessToken{"fb", "token"});
    DataLinkManager::LogoutService(GetParam().type);
    EXPECT_EQ(gameService->IsSignedIn(), GetParam().gameServiceAfter);
    EXPECT_EQ(social.IsLoggedIn(), GetParam().socialAfter);
}

// GPGS ends the game service's sign-in and FACEBOOK the social login. For GC and the account ID
// both stay signed in.
INSTANTIATE_TEST_SUITE_P(Services, DataLinkLogouts,
                         testing::Values(LogoutCase{"Gpgs", Service::GPGS, false, true},
                                         LogoutCase{"Social", Service::FACEBOOK, true, false},
                                         LogoutCase{"Gc", Service::GC, true, true},
                                         LogoutCase{"AccountId", Service::ORVIK_ID, true, true}),
                         [](const testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

// Makes no sign-in of its own; it checks the state that the fixture's set-up leaves behind and
// that the other tests build on.
TEST_F(DataLinkSignInTest, TheSetUpInitialisesTheServices) {
    EXPECT_TRUE(Tessera::Social::GameService::PlatformGameService::Instance().IsInitialized());
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_TRUE(gameService->Active()) << "the game service's client was made the active one";
    EXPECT_TRUE(Tessera::PlatformMessage::PlatformMessageSetting::Initialized()) << "URL-scheme calls are received";
}

}  // namespace
