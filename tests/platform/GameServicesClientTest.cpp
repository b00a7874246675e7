// The game-services stand-in's sign-ins: waiting for their owner, or answered within the call as a
// run of the client has them, and its sign-out.
#include "platform/GameServicesClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::GameServicesClient;

// One way to answer sign-ins. A player of std::nullopt and an empty id both refuse: success is
// false and PlayerId stays empty.
struct AnswerCase {
    const char* name;
    std::optional<std::string> player;
    bool success;
    std::string playerId;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }

class GameServicesClientAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(GameServicesClientAnswers, CompleteWithinTheCall) {
    GameServicesClient client;
    client.AnswerSignInsAs(GetParam().player);
    // A list rather than one flag, so a callback run twice fails the test as surely as one not run
    // at all.
    std::vector<bool> outcomes;
    client.SignIn([&](bool success) { outcomes.push_back(success); });
    EXPECT_EQ(outcomes, std::vector<bool>{GetParam().success});
    EXPECT_EQ(client.PendingSignIns(), 0u);
    EXPECT_EQ(client.IsSignedIn(), GetParam().success);
    EXPECT_EQ(client.PlayerId(), GetParam().playerId);
}

INSTANTIATE_TEST_SUITE_P(Players, GameServicesClientAnswers,
                         testing::Values(AnswerCase{"AsThePlayer", "P1", true, "P1"},
                                         AnswerCase{"NobodyRefused", std::nullopt, false, ""},
                                         AnswerCase{"AnEmptyIdRefused", "", false, ""}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(GameServicesClient, SignInsWaitForTheirOwnerUnlessAnswered) {
    GameServicesClient client;
    bool answered = false;
    client.SignIn([&](bool) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(client.PendingSignIns(), 1u);
    // Naming a player answers later SignIn calls only. The one already waiting still needs
    // CompleteSignIn, and it then signs in under the name given here, P2.
    client.AnswerSignInsAs("P2");
    EXPECT_EQ(client.PendingSignIns(), 1u) << "one already waiting stays so";
    EXPECT_TRUE(client.CompleteSignIn(true));
    EXPECT_TRUE(answered);
    EXPECT_EQ(client.PlayerId(), "P2");
}

TEST(GameServicesClient, SigningOutKeepsThePlayerForTheNextSignIn) {
    GameServicesClient client;
    client.AnswerSignInsAs("P3");
    // An empty callback is accepted; the sign-in still completes within the call.
    client.SignIn({});
    // SignOut clears the signed-in state and the id, but not the answer set by AnswerSignInsAs, so
    // the second SignIn is P3 again without naming the player anew.
    client.SignOut();
    EXPECT_FALSE(client.IsSignedIn());
    EXPECT_EQ(client.PlayerId(), "");
    client.SignIn({});
    EXPECT_EQ(client.PlayerId(), "P3");
}

}  // namespace
