/*
 * Checks the browser login: Start opens the service's page with a state value, and HandleUriScheme
 * later receives the redirect and passes its code to the handler. Authorization and its
 * configuration are static, so one run is shared by the whole process, and the fixture aborts it
 * before and after each test. A fake native layer stands in for the browser and records the opened
 * URLs, while the handler from Record collects the codes.
 */
#include "sdk/accounts/OrvikIdAuthorization.h"

#include "AccountsFixture.h"
#include "support/TestRuntime.h"
#include "platform/FakeNative.h"
#include "sdk/accounts/AccountSettings.h"
#include "sdk/accounts/OrvikIdConfig.h"
#include "sdk/accounts/PlatformMessageReceiver.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/core/QueryParameter.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Tessera::Social::OrvikId;
using Tessera::Accounts::DevelopmentAccountSettings;

struct AuthorizationTest : sdk_accounts_test::AccountsFixture {
    void SetUp() override {
        AccountsFixture::SetUp();
        Tessera::NativeBridge::Install(&native);
        Config::Reset();
        Config::Set(Tessera::Accounts::AccountSettings::Current());
        Authorization::Abort();
    }
    // Abort comes first because a running authorization holds a handler that points to this
    // fixture. The bridge is then cleared, as it points to the native member, which dies with the
    // fixture.
    void TearDown() override {
        Authorization::Abort();
        Config::Reset();
        Tessera::NativeBridge::Install(nullptr);
        AccountsFixture::TearDown();
    }
    std::string OpenedUrl() const {
        const auto arguments = native.LastArguments("OpenUrl");
        return arguments.empty() ? std::string() : arguments.front();
    }
    std::string Callback(const std::string& code, const std::string& state) const {
        return std::string(DevelopmentAccountSettings::RedirectUriScheme) + "://orvik_id/callback?code=" + code + "&state=" + state;
    }
    Authorization::SuccessHandler Record() {
        return [this](const std::string& code) { codes.push_back(code); };
    }

    engine::MessageRouter router;
    // The router must be declared before this member, which takes it on construction.
    platform::FakeNative native{router};
    std::vector<std::string> codes;
    const std::string state = Authorization::NewState();
};

TEST_F(AuthorizationTest, OpensTheAuthorizationPageOfTheConfiguredServiceWithTheQueryInOrder) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    EXPECT_EQ(OpenedUrl(), std::string(DevelopmentAccountSettings::EndpointUrl) +
                               "/auth?redirect_uri=quillhaven%3a%2f%2forvik_id%2fcallback&response_type=code&state=" + state +
                               "&client_id=quillhaven-dev&scope=transfer_user_data");
}

TEST_F(AuthorizationTest, AddsTheLanguageOnlyWhenOneIsSet) {
    Config::SetLang("ja");
    ASSERT_TRUE(Authorization::Start(Record(), state));
    EXPECT_TRUE(OpenedUrl().ends_with("&scope=transfer_user_data&lang=ja")) << OpenedUrl();
}

TEST_F(AuthorizationTest, MadeStatesAreOneHundredTwentyEightRandomBits) {
    // Started without a state, the call makes one itself and returns it, or returns no value on
    // failure. 32 hex digits of 4 bits each make the 128 bits.
    const auto made = Authorization::Start(Record());
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::regex_match(*made, std::regex("[0-9a-f]{32}")));
    EXPECT_NE(*made, Authorization::NewState());
}

TEST_F(AuthorizationTest, ShortStatesAreRefused) {
    EXPECT_FALSE(Authorization::Start(Record(), "1234"));
    EXPECT_FALSE(Authorization::IsRunning());
    EXPECT_EQ(native.Calls("OpenUrl"), 0);
}

TEST_F(AuthorizationTest, AStartWhoseBrowserCannotBeOpenedFailsAndLeavesNothingRunning) {
    native.answers.urlOpened = false;
    EXPECT_FALSE(Authorization::Start(Record(), state));
    EXPECT_EQ(native.Calls("OpenUrl"), 1);
    // A run left behind would block every later start, since a second start is refused while one
    // is running.
    EXPECT_FALSE(Authorization::IsRunning()) << "no browser will come back";
    EXPECT_FALSE(Authorization::Start(Record()).has_value());
    native.answers.urlOpened = true;
    EXPECT_TRUE(Authorization::Start(Record(), state)) << "a later start opens the page";
}

TEST_F(AuthorizationTest, ASecondStartWhileOneRunsChangesNothingUntilAbort) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    EXPECT_FALSE(Authorization::Start(Record(), Authorization::NewState()));
    EXPECT_EQ(native.Calls("OpenUrl"), 1);
    Authorization::Abort();
    EXPECT_TRUE(Authorization::Start(Record(), Authorization::NewState()));
    EXPECT_EQ(native.Calls("OpenUrl"), 2);
}

struct CallbackCase {
    const char* name;
    const char* suffix;  // after the scheme
    // Accepted means that the handler ran once and the run ended. A refused callback leaves the
    // run open, so the genuine one can still arrive.
    bool accepted;
};

class AuthorizationCallback : public AuthorizationTest, public testing::WithParamInterface<CallbackCase> {};

TEST_P(AuthorizationCallback, AcceptsOnlyTheRedirectUriWithTheRunningState) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    std::string suffix = GetParam().suffix;
    // The state is random and made per test, while the table of cases is fixed, so the table
    // carries a placeholder that is filled in here. The search is case-sensitive and passes over
    // the parameter name "state".
    if (const auto at = suffix.find("STATE"); at != std::string::npos) suffix.replace(at, 5, state);
    Authorization::HandleUriScheme(std::string("quillhaven") + suffix);
    EXPECT_EQ(codes.size(), GetParam().accepted ? 1u : 0u);
    EXPECT_EQ(Authorization::IsRunning(), !GetParam().accepted);
}

// The near misses ask for whole comparisons: "STATEx" begins with the right state, "callbacks"
// begins with the right path, and "OtherScheme" becomes "quillhavenx". WrongState has the proper
// form of 32 hex digits but another value. A redirect without a code is still accepted and ends
// the run.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, AuthorizationCallback,
    testing::Values(CallbackCase{"Matching", "://orvik_id/callback?code=abc&state=STATE", true},
                    CallbackCase{"StateFirst", "://orvik_id/callback?state=STATE&code=abc", true},
                    CallbackCase{"NoCode", "://orvik_id/callback?state=STATE", true},
                    CallbackCase{"WrongState", "://orvik_id/callback?code=abc&state=0123456789abcdef0123456789abcdef", false},
                    CallbackCase{"NoState", "://orvik_id/callback?code=abc", false},
                    CallbackCase{"StatePrefix", "://orvik_id/callback?code=abc&state=STATEx", false},
                    CallbackCase{"OtherPath", "://orvik_id/other?code=abc&state=STATE", false},
                    CallbackCase{"LongerPath", "://orvik_id/callbacks?code=abc&state=STATE", false},
                    CallbackCase{"OtherScheme", "x://orvik_id/callback?code=abc&state=STATE", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthorizationTest, CallsTheHandlerExactlyOnceWithTheCode) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    // The bad state leaves the run open, the second call ends it, and the identical third finds
    // nothing running, so one code is recorded.
    Authorization::HandleUriScheme(Callback("wrong", "bad"));
    Authorization::HandleUriScheme(Callback("the-code", state));
    Authorization::HandleUriScheme(Callback("the-code", state));
    EXPECT_EQ(codes, std::vector<std::string>{"the-code"});
}

TEST_F(AuthorizationTest, AbortForgetsTheHandler) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    Authorization::Abort();
    Authorization::HandleUriScheme(Callback("code", state));
    EXPECT_TRUE(codes.empty());
}

TEST_F(AuthorizationTest, NeitherCodeNorStateIsLogged) {
    ASSERT_TRUE(Authorization::Start(Record(), state));
    // The refused callback has to come first, because the accepted one ends the run. This way the
    // log is checked for both outcomes.
    Authorization::HandleUriScheme(Callback("secret-code", "bad-state-value"));
    Authorization::HandleUriScheme(Callback("secret-code", state));
    EXPECT_TRUE(NeverLogged(state));
    EXPECT_TRUE(NeverLogged("secret-code"));
    EXPECT_TRUE(NeverLogged("bad-state-value"));
}

TEST_F(AuthorizationTest, TheReceiverPassesUrlSchemeLaunchesOn) {
    testing_support::TestRuntime runtime;
    // The message is addressed by object name, so the receiver's object must carry exactly this
    // one. It travels through the router of this runtime, not the fixture's own.
    runtime.Create(platform::Native::PlatformMessageReceiverName).AddComponent<PlatformMessageReceiver>();
    ASSERT_TRUE(Authorization::Start(Record(), state));
    runtime.runtime.Messages().Send(platform::Native::PlatformMessageReceiverName, platform::Native::OnLaunchWithUrlScheme,
                                    Callback("from-browser", state));
    runtime.Step();
    EXPECT_EQ(codes, std::vector<std::string>{"from-browser"});
    EXPECT_TRUE(NeverLogged("from-browser"));
}

}  // namespace
