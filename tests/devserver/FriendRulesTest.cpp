/*
 * Runs the friend and profile calls through FriendRules::Answer, which takes a path and a JSON
 * body, reads the known players and keeps its changes in a state document. Each test starts from
 * the same small set of players and a user without any stored follow state. The first call stores
 * that state, and later calls in the same test build on it, so their order matters. Successful
 * calls go through the fixture's helpers, while the refusal cases call Answer directly to read the
 * code. Parameterized suites cover lists, pages, refusals and profile updates.
 */
#include "devserver/core/FriendRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using devserver::FriendRules;
using nlohmann::json;

// The name is derived from the id, "p101" for 101, so a test can tell from the name alone that the
// right player came back.
json PlayerRecord(const std::string& searchId, const std::string& loginAt, const std::string& status) {
    return {{"FriendMaster", {{"search_id", searchId}, {"name", "p" + searchId}, {"rank", "3"}, {"login_at", loginAt}}},
            {"FriendParty", json::array()},
            {"FriendStatus", status}};
}

/// The user follows 100 and 101 (101 logged in later) and is followed by 101 and 300; 200 and 100 are
/// recommended.
json FriendPlayers() {
    // The status tells the relation: "1" followed by the user, "2" following the user, "3" both,
    // "0" neither. A player in two lists carries the same status in both, as 101 does. Two records
    // in braces become a JSON array, because braces make an object only when each element is a
    // pair that starts with a string.
    return {{"FollowListOrderFollowTime",
             {PlayerRecord("100", "2026-01-01 09:00:00", "1"), PlayerRecord("101", "2026-01-02 09:00:00", "3")}},
            {"FollowerListOrderFollowerTime",
             {PlayerRecord("101", "2026-01-02 09:00:00", "3"), PlayerRecord("300", "2026-01-03 09:00:00", "2")}},
            {"RecommendList", {PlayerRecord("200", "2026-01-04 09:00:00", "0"), PlayerRecord("100", "2026-01-01 09:00:00", "1")}}};
}

// The follow limit is stored as a string. The default of 20 leaves room for the follows of the
// tests, and a limit of 2 is already used up by 100 and 101.
json FriendUser(std::int32_t maxFollow = 20) {
    return {{"UserMaster", {{"search_id", "777"}, {"name", "me"}, {"comment", "hi"}, {"max_follow_cnt", std::to_string(maxFollow)}}}};
}

// The refusal cases "so rude" and "rude!" expect a match inside a longer text, not only on the
// whole text.
const std::vector<std::string> BanWords{"rude"};

struct FriendRulesTest : testing::Test {
    // Passes the fixture's state by reference, so what one call changes is there for the next. A
    // refusal is recorded with EXPECT, because the ASSERT macros can only return from void
    // functions. The caller then gets a null JSON value and the test runs on.
    json Call(const std::string& path, const std::string& body) {
        std::int32_t refusal = 0;
        auto answer = FriendRules::Answer(path, body, players, BanWords, state, &refusal);
        EXPECT_TRUE(answer) << path << ": " << answer.Error();
        return answer ? *answer : json();
    }
    // The target is a set of bits, one for each list asked for: 18 is 16 + 2 and brings the
    // recommended users together with the follows by login, and 1 | 4 brings follows and
    // followers.
    json List(std::int32_t target, std::int32_t offset = 0, std::int32_t limit = 20) {
        return Call("friend/list", json{{"limit", limit}, {"offset", offset}, {"target", target}, {"option", 0}}.dump());
    }

    // GoogleTest builds a new fixture object for each test, so a test may replace either document
    // without touching the others.
    json players = FriendPlayers();
    json state = FriendUser();
};

/// Search id and FriendStatus of each record of a list.
std::vector<std::string> Rows(const json& list) {
    // Gives rows such as "101:3", which keep order and status in one comparison. Reading both
    // values as strings throws if either is a number, so their JSON type is checked as well.
    std::vector<std::string> rows;
    for (const json& record : list)
        rows.push_back(record["FriendMaster"]["search_id"].get<std::string>() + ":" + record["FriendStatus"].get<std::string>());
    return rows;
}

// One list of one answer, with the rows it must hold in order. The names in absent must be missing
// as keys; an empty array under such a name would fail.
struct FriendListCase {
    const char* name;
    std::int32_t target;
    const char* list;
    std::vector<std::string> rows;
    std::vector<const char*> absent;
};

struct FriendRulesTargets : FriendRulesTest, testing::WithParamInterface<FriendListCase> {};

TEST_P(FriendRulesTargets, AnswerTheAskedListsFromTheFollowStateWithBothCounts) {
    const json answer = List(GetParam().target);
    EXPECT_EQ(Rows(answer[GetParam().list]), GetParam().rows);
    for (const char* absent : GetParam().absent) EXPECT_FALSE(answer.contains(absent)) << absent;
    // The counts do not depend on the target: asking for the recommended users alone still brings
    // 2 and 2.
    EXPECT_EQ(answer["FollowCount"], 2);
    EXPECT_EQ(answer["FollowerCount"], 2);
}

// Target 18 appears twice because its answer holds two lists and a case checks one. By login 101
// comes before 100, having logged in a day later, while the list by follow time has them the other
// way round. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, FriendRulesTargets,
    testing::Values(
        FriendListCase{"FollowByTime", 1, "FollowListOrderFollowTime", {"100:1", "101:3"}, {"RecommendList", "FollowListOrderLoginAt"}},
        FriendListCase{"Followers", 4, "FollowerListOrderFollowerTime", {"101:3", "300:2"}, {"FollowListOrderFollowTime"}},
        FriendListCase{"Recommended", 16, "RecommendList", {"200:0", "100:1"}, {"FollowListOrderLoginAt"}},
        FriendListCase{"HelpersFollowByLogin", 18, "FollowListOrderLoginAt", {"101:3", "100:1"}, {"FollowListOrderFollowTime"}},
        FriendListCase{"HelpersRecommended", 18, "RecommendList", {"200:0", "100:1"}, {"FollowerListOrderFollowerTime"}}),
    [](const testing::TestParamInfo<FriendListCase>& info) { return std::string(info.param.name); });

// The search id in first is compared only when rows is above 0; an empty page leaves it blank.
struct FriendPageCase {
    std::int32_t offset;
    std::int32_t limit;
    std::size_t rows;
    std::string first;
};

struct FriendRulesPages : FriendRulesTest, testing::WithParamInterface<FriendPageCase> {};

TEST_P(FriendRulesPages, TakeTheLimitFromTheOffsetOfTwentyOneFollowed) {
    json follow = json::array();
    for (int i = 0; i < 21; ++i) follow.push_back(PlayerRecord(std::to_string(1000 + i), "2026-01-01 09:00:00", "1"));
    // Replaced before the first call, since the follow state is taken from the players then and
    // kept. The follower list is left out altogether, which must count as 0 followers.
    players = {{"FollowListOrderFollowTime", follow}};
    const json answer = List(1, GetParam().offset, GetParam().limit);
    // Stops the test on a wrong size, so that the first row is not read from an empty page.
    ASSERT_EQ(answer["FollowListOrderFollowTime"].size(), GetParam().rows);
    if (GetParam().rows > 0) {
        EXPECT_EQ(answer["FollowListOrderFollowTime"][0]["FriendMaster"]["search_id"], GetParam().first);
    }
    EXPECT_EQ(answer["FollowCount"], 21) << "the whole count on every page";
    EXPECT_EQ(answer["FollowerCount"], 0);
}

// With ids 1000 to 1020, offset 20 leaves the single row 1020. An offset past the end gives an
// empty page and no refusal, and -3 is taken as 0, so a limit of 1 yields 1000.
INSTANTIATE_TEST_SUITE_P(Pages, FriendRulesPages,
                         testing::Values(FriendPageCase{0, 20, 20, "1000"}, FriendPageCase{20, 20, 1, "1020"},
                                         FriendPageCase{40, 20, 0, ""}, FriendPageCase{5, 2, 2, "1005"},
                                         FriendPageCase{-3, 1, 1, "1000"}));

struct FriendRefusalCase {
    const char* name;
    const char* path;
    const char* body;
    std::int32_t code;
    std::int32_t maxFollow;
};

struct FriendRulesRefusals : FriendRulesTest, testing::WithParamInterface<FriendRefusalCase> {};

// The snapshot is taken after a list call, because that call stores the follow state and would
// otherwise show up as a change. Answer is called directly here, as the helper would report the
// expected refusal as a failure.
TEST_P(FriendRulesRefusals, AnswerTheirCodeAndChangeNothing) {
    state = FriendUser(GetParam().maxFollow);
    List(1);  // the follow state is kept from the first call on
    const json before = state;
    std::int32_t refusal = 0;
    const auto answer = FriendRules::Answer(GetParam().path, GetParam().body, players, BanWords, state, &refusal);
    ASSERT_FALSE(answer);
    EXPECT_EQ(refusal, GetParam().code);
    EXPECT_EQ(state, before);
}

// Each case leaves one reason to refuse. For the limit, 200 is known and not yet followed, but two
// follows already fill a maximum of 2. Player 100 is followed without following back, so removing
// it as a follower gives 404. "[1]" is valid JSON but no object, hence 302.
INSTANTIATE_TEST_SUITE_P(
    Codes, FriendRulesRefusals,
    testing::Values(FriendRefusalCase{"FollowPastTheLimit", "friend/follow", R"({"SearchId": "200"})", 400, 2},
                    FriendRefusalCase{"FollowAgain", "friend/follow", R"({"SearchId": "100"})", 402, 20},
                    FriendRefusalCase{"FollowUnknown", "friend/follow", R"({"SearchId": "999"})", 405, 20},
                    FriendRefusalCase{"UnfollowNotFollowed", "friend/unFollow", R"({"SearchId": "200"})", 403, 20},
                    FriendRefusalCase{"RemoveNoFollower", "friend/unFollower", R"({"SearchId": "100"})", 404, 20},
                    FriendRefusalCase{"SearchUnknown", "friend/search", R"({"SearchId": 999})", 405, 20},
                    FriendRefusalCase{"SearchNothing", "friend/search", R"({"SearchId": 0})", 405, 20},
                    FriendRefusalCase{"SearchMyself", "friend/search", R"({"SearchId": 777})", 406, 20},
                    FriendRefusalCase{"BannedName", "user/update", R"({"Name": "so rude", "Comment": ""})", 13, 20},
                    FriendRefusalCase{"BannedComment", "user/update", R"({"Name": "me", "Comment": "rude!"})", 13, 20},
                    FriendRefusalCase{"BlankName", "user/update", R"({"Name": "  ", "Comment": "x"})", 13, 20},
                    FriendRefusalCase{"NoObject", "friend/follow", "[1]", 302, 20}),
    [](const testing::TestParamInfo<FriendRefusalCase>& info) { return std::string(info.param.name); });

TEST_F(FriendRulesTest, AFollowAnUnfollowAndARemovalLastAcrossCalls) {
    EXPECT_EQ(Call("friend/follow", R"({"SearchId": "200"})"), json::parse(R"({"FollowCount": 3, "FollowerCount": 2})"));
    // The new follow goes to the front of the list, and 200 changes from "0" to "1" in the
    // recommended list too.
    EXPECT_EQ(Rows(List(1)["FollowListOrderFollowTime"]), (std::vector<std::string>{"200:1", "100:1", "101:3"}))
        << "the latest follow first";
    EXPECT_EQ(Rows(List(16)["RecommendList"]), (std::vector<std::string>{"200:1", "100:1"}));
    EXPECT_TRUE(FriendRules::Follows(players, state, 200));

    // 101 was related both ways, so after the unfollow it stays a follower and drops from "3" to
    // "2". Removing 300 leaves 101 as the only follower, which gives counts of 2 and 1.
    Call("friend/unFollow", R"({"SearchId": "101"})");
    Call("friend/unFollower", R"({"SearchId": "300"})");
    const json answer = List(1 | 4);
    EXPECT_EQ(Rows(answer["FollowListOrderFollowTime"]), (std::vector<std::string>{"200:1", "100:1"}));
    EXPECT_EQ(Rows(answer["FollowerListOrderFollowerTime"]), (std::vector<std::string>{"101:2"}));
    EXPECT_EQ(answer["FollowCount"], 2);
    EXPECT_EQ(answer["FollowerCount"], 1);
    EXPECT_EQ(FriendRules::FollowCount(players, state), 2u);
    EXPECT_FALSE(FriendRules::Follows(players, state, 101));

    // Empties the follow list completely, to tell a stored empty list from one that was never
    // stored. The follow after it must count from 0 to 1.
    Call("friend/unFollow", R"({"SearchId": "200"})");
    Call("friend/unFollow", R"({"SearchId": "100"})");
    EXPECT_EQ(List(1)["FollowListOrderFollowTime"], json::array()) << "no one followed stays so, not the fixture's again";
    EXPECT_EQ(Call("friend/follow", R"({"SearchId": 100})")["FollowCount"], 1) << "a number id as well";
}

TEST_F(FriendRulesTest, ASearchAnswersThePlayerWithItsStatus) {
    const json found = Call("friend/search", R"({"SearchId": 101})");
    EXPECT_EQ(found["FriendDetail"]["FriendMaster"]["name"], "p101");
    EXPECT_EQ(found["FriendDetail"]["FriendStatus"], "3");
    Call("friend/unFollow", R"({"SearchId": "101"})");
    // The record was built with "3", so the "2" shows that the status is worked out from the
    // follow state and not copied from the record.
    EXPECT_EQ(Call("friend/search", R"({"SearchId": 101})")["FriendDetail"]["FriendStatus"], "2");
    // 300 stands in the follower list alone, so the lookup has to cover that list as well. If
    // nothing is found, the null value makes the comparison fail instead of reading an empty
    // result.
    EXPECT_EQ(FriendRules::Player(players, 300).value_or(json())["name"], "p300");
    EXPECT_FALSE(FriendRules::Player(players, 999));
}

struct FriendUpdateCase {
    const char* body;
    std::string name;
    std::string comment;
};

struct FriendRulesUpdates : FriendRulesTest, testing::WithParamInterface<FriendUpdateCase> {};

TEST_P(FriendRulesUpdates, StoreTheNameAndTheComment) {
    const json answer = Call("user/update", GetParam().body);
    EXPECT_EQ(answer["UserMaster"]["name"], GetParam().name);
    EXPECT_EQ(answer["UserMaster"]["comment"], GetParam().comment);
    EXPECT_EQ(answer["UserMaster"]["search_id"], "777") << "the rest of the profile kept";
    // The answer must show what was stored, so that later calls see the same profile as the
    // client.
    EXPECT_EQ(state["UserMaster"], answer["UserMaster"]);
}

// An empty comment is allowed, unlike a blank name, and a null comment is stored as an empty
// string. The last case checks that text outside ASCII comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Updates, FriendRulesUpdates,
                         testing::Values(FriendUpdateCase{R"({"Name": "Nia", "Comment": "hi"})", "Nia", "hi"},
                                         FriendUpdateCase{R"({"Name": "me", "Comment": ""})", "me", ""},
                                         FriendUpdateCase{R"({"Name": "me", "Comment": null})", "me", ""},
                                         FriendUpdateCase{R"({"Name": "ルル", "Comment": "よろしく"})", "ルル", "よろしく"}));

}  // namespace
