// The social-login stand-in: the desktop's refuses every login within the call, a scripted one's
// logins wait for their owner; its initialisation, token and logout.
#include "platform/SocialLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SocialAccessToken;
using platform::SocialLogin;
using platform::SocialLoginResult;

TEST(SocialLogin, TheDesktopsRefusesEveryLoginAtOnce) {
    SocialLogin login;
    std::vector<SocialLoginResult> results;
    // The callback runs before the call returns, so the result can be counted on the next line
    // without completing anything.
    login.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& result) { results.push_back(result); });
    ASSERT_EQ(results.size(), 1u);
    // A refusal arrives as an error and not as a cancellation; the two are told apart by these
    // fields.
    EXPECT_FALSE(results[0].cancelled);
    EXPECT_FALSE(results[0].error.empty());
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_FALSE(login.CurrentAccessToken());
    EXPECT_FALSE(login.CompleteLogin(SocialAccessToken{"u", "t"})) << "nothing waits";
    EXPECT_EQ(login.AskedPermissions(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
}

TEST(SocialLogin, AScriptedLoginWaitsAndLogsInWithItsToken) {
    // Passing true makes logins wait: the callback stays pending until CompleteLogin is called,
    // which returns true when it found a login to finish.
    SocialLogin login(true);
    int completions = 0;
    login.LogInWithReadPermissions({"email"}, [&](const SocialLoginResult& result) {
        ++completions;
        EXPECT_FALSE(result.cancelled);
    });
    EXPECT_EQ(login.PendingLogins(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(login.CompleteLogin(SocialAccessToken{"user-1", "token-1"}));
    EXPECT_EQ(completions, 1);
    // Has to stop the test on failure, since the lines below dereference the optional token.
    ASSERT_TRUE(login.IsLoggedIn());
    EXPECT_EQ(login.CurrentAccessToken()->userId, "user-1");
    EXPECT_EQ(login.CurrentAccessToken()->tokenString, "token-1");
    login.LogOut();
    EXPECT_FALSE(login.IsLoggedIn());
}

TEST(SocialLogin, AScriptedLoginWithoutATokenIsCancelled) {
    SocialLogin login(true);
    bool cancelled = false;
    login.LogInWithReadPermissions({}, [&](const SocialLoginResult& result) { cancelled = result.cancelled; });
    // Ending the wait without a token still counts as completing a login, hence true, but the
    // result is marked cancelled and nobody is logged in.
    EXPECT_TRUE(login.CompleteLogin(std::nullopt));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(login.IsLoggedIn());
}

TEST(SocialLogin, InitialisesOnce) {
    SocialLogin login;
    int completions = 0;
    login.Init([&] { ++completions; }, {});
    // The second call leaves its own callback unrun, so the count stays at 1.
    login.Init([&] { ++completions; }, {});
    EXPECT_TRUE(login.IsInitialized());
    EXPECT_EQ(completions, 1);
}

}  // namespace
