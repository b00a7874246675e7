/*
 * Drives the challenge rules through their one entry point, `ChallengeRules::Answer`, with a small
 * made-up table, a fixed clock and a JSON user state that the call may change in place. The tests
 * follow a challenge from being listed, through its reward being received, to being worn as a
 * title, and check both the answer and what is left in the state. Calls made in one test share
 * that state, so a later call sees what an earlier one received. Refused bodies must leave the
 * state as it was. The last test runs the repository's real table through the client's own record
 * reader.
 */
#include "devserver/core/ChallengeRules.h"

#include "devserver/core/EnhancementTables.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "state/SaveChallenge.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver::ChallengeRules;
using nlohmann::json;

// Ten o'clock on 30 December 2026, the same on each run. It lies before the 2030 expiry that the
// table gives 502, so that present has not expired when it is boxed.
std::chrono::system_clock::time_point ChallengeClock() {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{10};
}

// Numbers are written as text in each row. A row counts as cleared once `done` reaches `goal`, so
// 12 of 10 is cleared and 7 of 50 is not.
json ChallengeRow(int id, int goal, int done, int type, int rewardId, int number) {
    return {{"id", std::to_string(id)},           {"name", "challenge " + std::to_string(id)},
            {"record_cnt", std::to_string(goal)}, {"record_numerator", std::to_string(done)},
            {"reward_type", std::to_string(type)}, {"reward_id", std::to_string(rewardId)},
            {"reward_num", std::to_string(number)}};
}

/// Buster: 501 an item, cleared; 502 a material into the box with an expiry; 503 a character into the
/// box without one, worn when received; 504 not cleared. Beginner: 601 and 602, both cleared. Quest:
/// 101, cleared.
json ChallengeTable() {
    json buster = json::array({ChallengeRow(501, 5, 5, 1, 3, 30), ChallengeRow(502, 10, 12, 2, 40001, 3),
                               ChallengeRow(503, 20, 20, 4, 10001, 1), ChallengeRow(504, 50, 7, 1, 3, 100)});
    // The member's presence sends a reward to the present box, not its value: 503 has an empty
    // expiry below and is boxed all the same, while 501 has no such member and is granted
    // directly.
    buster[1]["box"] = "2030-12-31 23:59:59";
    buster[2]["box"] = "";
    buster[2]["equips"] = true;
    // Categories are keyed by their number as text. Category 4 is left out, so a list request for
    // it has to answer an empty page instead of failing.
    return {{"Categories",
             {{"1", json::array({ChallengeRow(101, 10, 10, 1, 3, 50)})},
              {"5", std::move(buster)},
              {"6", json::array({ChallengeRow(601, 1, 1, 1, 3, 100), ChallengeRow(602, 1, 1, 2, 40001, 1)})}}}};
}

// The user starts with a stack of ten of item 3, the same item 501 rewards, so receiving 501 has
// to add to this row: 10 + 30 = 40.
json ChallengeState() {
    return json::parse(R"({"UserData": {"UserItemList": [{"id": "1", "item_id": "3", "number": "10"}]}})");
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the
// selection. An id that is a number instead of text would make `value` throw.
std::vector<std::string> ChallengeIdsOf(const json& list) {
    std::vector<std::string> ids;
    for (const json& row : list) ids.push_back(row.value("id", ""));
    return ids;
}

// The table is built anew for each call, so whatever carries over from one call to the next is in
// `state`. A failed answer is reported with its error and becomes a null JSON value, because
// gtest's fatal assertions cannot be used in a function that returns something.
json ChallengeCall(const char* path, const std::string& body, json& state) {
    auto answer = ChallengeRules::Answer(path, body, ChallengeTable(), devserver::EnhancementTables{}, ChallengeClock(), state);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? *answer : json();
}

// `ids` is the page expected after limit and offset, while `count` is the size of the whole
// selection before paging. With limit 2 and offset 2 these are two ids and a count of 4.
struct ChallengeListCase {
    const char* body;
    std::vector<std::string> ids;
    int count;
};

struct ChallengeRulesList : testing::TestWithParam<ChallengeListCase> {};

TEST_P(ChallengeRulesList, PagesTheRowsOfTheTargetsCategoryAndCountsThemAll) {
    json state = ChallengeState();
    const json answer = ChallengeCall("challenge/list", GetParam().body, state);
    EXPECT_EQ(ChallengeIdsOf(answer["ChallengeList"]), GetParam().ids);
    EXPECT_EQ(answer["ListItemCount"], GetParam().count);
    for (const json& row : answer["ChallengeList"]) {
        EXPECT_FALSE(row.contains("box")) << "the server's own members stay with it";
        EXPECT_FALSE(row.contains("equips"));
    }
}

// Target 256 lists the Buster rows and 512 only the cleared ones among them, which drops 504. An
// offset past the end still reports the full count of 4. Target 8 is a valid code whose category
// has no rows here, while 0 and 257 (256 + 1, two codes at once) name no category; all three
// answer an empty list and not an error.
INSTANTIATE_TEST_SUITE_P(
    Targets, ChallengeRulesList,
    testing::Values(ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 256})", {"501", "502", "503", "504"}, 4},
                    ChallengeListCase{R"({"limit": 2, "offset": 2, "target": 256})", {"503", "504"}, 4},
                    ChallengeListCase{R"({"limit": 20, "offset": 20, "target": 256})", {}, 4},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 512})", {"501", "502", "503"}, 3},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 1024})", {"601", "602"}, 2},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 1})", {"101"}, 1},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 8})", {}, 0},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 0})", {}, 0},
                    ChallengeListCase{R"({"limit": 20, "offset": 0, "target": 257})", {}, 0}));

// Each category has two codes, one for its list and one for its cleared rows. For categories 1 to
// 4 the cleared code is 16 times the plain one (1 and 16, 8 and 128); for 5 and 6 it is twice as
// large (256 and 512, 1024 and 2048). Anything else, including a sum such as 3, gives category 0.
TEST(ChallengeRulesTest, TargetCodesNameTheirCategoryAndForm) {
    const std::vector<std::pair<std::int64_t, ChallengeRules::Target>> codes{
        {1, {1, false}},  {2, {2, false}},   {4, {3, false}},   {8, {4, false}},  {256, {5, false}}, {1024, {6, false}},
        {16, {1, true}},  {32, {2, true}},   {64, {3, true}},   {128, {4, true}}, {512, {5, true}},  {2048, {6, true}},
        {0, {0, false}},  {3, {0, false}},   {4096, {0, false}}};
    // The code is streamed into both messages, since the loop would otherwise not tell which pair
    // failed.
    for (const auto& [code, target] : codes) {
        EXPECT_EQ(ChallengeRules::TargetOf(code).category, target.category) << code;
        EXPECT_EQ(ChallengeRules::TargetOf(code).cleared, target.cleared) << code;
    }
}

TEST(ChallengeRulesTest, AReceiveGrantsEachClearedRewardAndPutsTheBoxOnesIntoThePresentBox) {
    json state = ChallengeState();
    // Asks for all four Buster ids and one unknown id at once. Ids that cannot be granted are
    // passed over, and the others still get their rewards.
    const json answer = ChallengeCall("challenge/receive",
                                      R"({"ChallengeIds": [501, 502, 503, 504, 77], "limit": 20, "offset": 0, "target": 256})",
                                      state);
    const json& rewards = answer["RewardList"];
    // Stops the test here if the size is wrong, because the lines below index the rewards. They
    // stand in the order of the requested ids: 501, 502, 503.
    ASSERT_EQ(rewards.size(), 3u) << "504 is not cleared, 77 is none";
    // The reward carries the new total of the stack, not the amount added: 10 held and 30 granted.
    EXPECT_EQ(rewards[0]["UserItem"]["number"], "40");
    EXPECT_FALSE(rewards[0].contains("UserPresent"));
    EXPECT_EQ(rewards[1]["UserPresent"]["expire_time"], "2030-12-31 23:59:59");
    EXPECT_EQ(rewards[1]["UserPresent"]["present_id"], "40001");
    EXPECT_EQ(rewards[2]["UserPresent"]["expire_time"], "");
    EXPECT_FALSE(rewards[1].contains("UserMaterial")) << "a boxed reward is granted when its present is received";
    const json& box = state["UserData"]["UserPresentList"];
    ASSERT_EQ(box.size(), 2u);
    // The answer and the box must name the present by the same id, since that id is what ties the
    // reward to the stored row.
    EXPECT_EQ(box[0]["id"], rewards[1]["UserPresent"]["id"]);
    EXPECT_EQ(answer["Challenge"]["id"], "503") << "the received title is worn";
    // The row is handed out without the table's own members, as in a list answer.
    EXPECT_FALSE(answer["Challenge"].contains("equips"));
    EXPECT_EQ(state["UserData"]["Challenge"]["id"], "503");
    // The page is made after the rewards are granted. Target 256 leaves out received rows, so of
    // the four only 504 remains and the count falls to 1.
    EXPECT_EQ(ChallengeIdsOf(answer["ChallengeList"]), (std::vector<std::string>{"504"})) << "the request's page after it";
    EXPECT_EQ(answer["ListItemCount"], 1);
}

// 501 has no `equips` member, so neither the answer nor the state may gain a title. The key has to
// be absent, not null or empty.
TEST(ChallengeRulesTest, AReceiveWithoutATitleAnswersNoChallenge) {
    json state = ChallengeState();
    const json answer = ChallengeCall("challenge/receive", R"({"ChallengeIds": [501], "limit": 20, "offset": 0, "target": 256})", state);
    EXPECT_FALSE(answer.contains("Challenge"));
    EXPECT_FALSE(state["UserData"].contains("Challenge"));
}

TEST(ChallengeRulesTest, AChallengeReceivedBeforeGrantsNothingAndIsLeftOutOfTheAnswer) {
    json state = ChallengeState();
    const json first = ChallengeCall("challenge/receive", R"({"ChallengeIds": [501, 502], "target": 256, "limit": 20})", state);
    ASSERT_EQ(first["RewardList"].size(), 2u);
    // The first id is text this time and the second a number; both forms must be recognised as the
    // challenge already received. The body also has no offset, which is accepted.
    const json again = ChallengeCall("challenge/receive", R"({"ChallengeIds": ["501", 502], "target": 256, "limit": 20})", state);
    EXPECT_EQ(again["RewardList"], json::array()) << "no stale stack total and no second present";
    // A second grant would show here as 70, and below as a second row in the present box.
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "40");
    EXPECT_EQ(state["UserData"]["UserPresentList"].size(), 1u);
    EXPECT_EQ(ChallengeIdsOf(ChallengeCall("challenge/list", R"({"limit": 20, "target": 512})", state)["ChallengeList"]),
              (std::vector<std::string>{"501", "502", "503"})) << "received ones stay among the cleared";
}

TEST(ChallengeRulesTest, TakingTheLastBeginnerRewardAnswersNoneLeft) {
    json state = ChallengeState();
    const char* beginner = R"({"ChallengeIds": [601], "limit": 20, "offset": 0, "target": 1024})";
    // Both Beginner rows are cleared, so receiving 601 leaves 602 to list. The same state goes
    // into the next call, which takes the list to zero while still handing out one reward.
    EXPECT_EQ(ChallengeCall("challenge/receive", beginner, state)["ListItemCount"], 1);
    const json last = ChallengeCall("challenge/receive", R"({"ChallengeIds": [602], "limit": 20, "offset": 0, "target": 1024})", state);
    EXPECT_EQ(last["ListItemCount"], 0);
    EXPECT_TRUE(last["ChallengeList"].empty());
    EXPECT_EQ(last["RewardList"].size(), 1u);
}

TEST(ChallengeRulesTest, AnEquipWearsAClearedChallenge) {
    json state = ChallengeState();
    // 101 has no `equips` member, so wearing a challenge on request needs no more than its being
    // cleared. It is found by id alone, as the body names no category.
    const json answer = ChallengeCall("challenge/equip", R"({"ChallengeId": 101})", state);
    EXPECT_EQ(answer["Challenge"]["id"], "101");
    EXPECT_EQ(answer["Challenge"]["name"], "challenge 101");
    // The state keeps the whole row that was answered, name included, and not just its id.
    EXPECT_EQ(state["UserData"]["Challenge"], answer["Challenge"]);
}

struct ChallengeRefusalCase {
    const char* path;
    const char* body;
};

struct ChallengeRulesRefusal : testing::TestWithParam<ChallengeRefusalCase> {};

// The comparison with a copy taken beforehand matters most for the ids `[501, "x"]`: 501 could be
// granted, so the whole list has to be checked before the first reward changes the state.
TEST_P(ChallengeRulesRefusal, FailsAndLeavesTheStateUntouched) {
    json state = ChallengeState();
    const json before = state;
    EXPECT_FALSE(ChallengeRules::Answer(GetParam().path, GetParam().body, ChallengeTable(), devserver::EnhancementTables{}, ChallengeClock(), state))
        << GetParam().path << " " << GetParam().body;
    EXPECT_EQ(state, before);
}

// An unusable id fails the whole request here, in contrast to a receive, which passes over 504 and
// 77 when they are well-formed numbers. An equip names one challenge, so one that is not cleared
// (504) or not known (77) is an error.
INSTANTIATE_TEST_SUITE_P(BadBodies, ChallengeRulesRefusal,
                         testing::Values(ChallengeRefusalCase{"challenge/list", "not json"},
                                         ChallengeRefusalCase{"challenge/list", "[1]"},
                                         ChallengeRefusalCase{"challenge/receive", "{}"},
                                         ChallengeRefusalCase{"challenge/receive", R"({"ChallengeIds": 501})"},
                                         ChallengeRefusalCase{"challenge/receive", R"({"ChallengeIds": [501, "x"]})"},
                                         ChallengeRefusalCase{"challenge/equip", "{}"},
                                         ChallengeRefusalCase{"challenge/equip", R"({"ChallengeId": "x"})"},
                                         ChallengeRefusalCase{"challenge/equip", R"({"ChallengeId": 504})"},
                                         ChallengeRefusalCase{"challenge/equip", R"({"ChallengeId": 77})"}));

TEST(ChallengeRulesTest, TheRepositorysChallengesReadAsTheClientsRecordsOfTheirCategory) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    std::ifstream file(std::filesystem::path(source) / "data/devserver/api/challenge/list.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is no
    // object and so fails the check on the next line.
    const json table = json::parse(file, nullptr, false);
    ASSERT_TRUE(table.is_object());
    // Declared outside the loop so that an id used in two different categories is caught too.
    std::set<int32_t> ids;
    // The plain list code of each category, at the index category - 1. An empty state has received
    // nothing, so no row is held back from these lists.
    const int notCleared[] = {1, 2, 4, 8, 256, 1024};
    for (int category = 1; category <= 6; ++category) {
        json state = json::object();
        const std::string body = json{{"limit", 20}, {"offset", 0}, {"target", notCleared[category - 1]}}.dump();
        const auto answer = ChallengeRules::Answer("challenge/list", body, table, devserver::EnhancementTables{}, ChallengeClock(), state);
        ASSERT_TRUE(answer) << answer.Error();
        // Writes the answer out as text and reads it back the way the client does, so a member the
        // client's record cannot take fails here.
        const auto read = net::ReadRecord<net::wire::ResponseData>(answer->dump());
        ASSERT_TRUE(read) << read.Error();
        ASSERT_FALSE(read->ChallengeList.empty()) << category;
        // The page is limited to 20 rows, so the two numbers agree only while a category has no
        // more than 20 challenges.
        EXPECT_EQ(read->ListItemCount, static_cast<int32_t>(read->ChallengeList.size()));
        for (const auto& row : read->ChallengeList) {
            const SaveChallenge challenge(row);
            EXPECT_EQ(static_cast<int>(challenge.category), category) << challenge.id;
            EXPECT_TRUE(ids.insert(challenge.id).second) << "ids are unique: " << challenge.id;
            EXPECT_GT(challenge.record_cnt, 0) << challenge.id;
            // A zero date would mean that the row's end was absent or could not be read.
            EXPECT_NE(challenge.end_at, ZeroDateTime()) << challenge.id;
        }
    }
}

}  // namespace
