/*
 * Runs the present box rules against a JSON state that PresentRules changes in place. Each test
 * builds its own box, sends list, badge or receive requests under a fixed clock, and checks the
 * answer, the state left behind, or both. Calls inside one test share that state, so their order
 * matters: a present received once is gone for the next request. GivePresent adds presents the
 * starting box lacks, and their ids are then used in requests.
 */
#include "devserver/core/PresentRules.h"

#include "devserver/core/EnhancementTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

namespace {

using devserver::PresentRules;
using nlohmann::json;

/// 2026-12-30 10:00:00 of the server's clock.
std::chrono::system_clock::time_point PresentClock() {
    // Lies between the two dates in BoxState: 34 hours after present 3 expired and 14 hours before
    // present 2 does. Moving it past either date changes the expected badge counts and rewards.
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{10};
}

/// The box: 1 an item without expiry, 2 a material expiring tomorrow, 3 an item that expired, 4 an item
/// whose stack is near the cap, 5 a character.
json BoxState() {
    // Ids and amounts are strings, as the rules write them back. Present 1 has an empty
    // expire_time and present 4 has none at all; both must count as unlimited. There is no
    // UserCharacterList, so a received character is new.
    return json::parse(R"({"UserData": {
        "UserItemList": [{"id": "1", "item_id": "3", "number": "10"}, {"id": "2", "item_id": "4", "number": "99990"}],
        "UserPresentList": [
            {"id": "1", "present_id": "3", "present_type": "1", "present_num": "5", "text": "a", "expire_time": ""},
            {"id": "2", "present_id": "40001", "present_type": "2", "present_num": "2", "text": "b", "expire_time": "2026-12-31 00:00:00"},
            {"id": "3", "present_id": "3", "present_type": "1", "present_num": "1", "text": "c", "expire_time": "2026-12-29 00:00:00"},
            {"id": "4", "present_id": "4", "present_type": "1", "present_num": "10", "text": "d"},
            {"id": "5", "present_id": "10001", "present_type": "4", "present_num": "1", "text": "e"}]}})");
}

/// No master rows: every character is an R one without a replacement item.
const devserver::EnhancementTables& PresentTables() {
    // Static, so the returned reference stays valid after the call.
    static const devserver::EnhancementTables none;
    return none;
}

// Keeps the order of the rows, so comparisons check sorting as well as membership. A row without
// an id gives an empty string instead of being skipped.
std::vector<std::string> BoxIdsOf(const json& list) {
    std::vector<std::string> ids;
    for (const json& row : list) ids.push_back(row.value("id", ""));
    return ids;
}

// Sends one request and unwraps the answer. EXPECT_TRUE does not stop the test, so a refused
// request is reported with its error and null is returned in place of dereferencing an empty
// result.
json Call(const char* path, const std::string& body, json& state) {
    auto answer = PresentRules::Answer(path, body, PresentTables(), PresentClock(), state);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? *answer : json();
}

// One request body and the ids its page must hold, in order.
struct PresentListCase {
    const char* body;
    std::vector<std::string> ids;
};

// Adds nothing to the base; it only carries the parameter to the test.
struct PresentRulesList : testing::TestWithParam<PresentListCase> {};

TEST_P(PresentRulesList, PagesTheTargetsPresentsFromTheOffset) {
    json state = BoxState();
    EXPECT_EQ(BoxIdsOf(Call("present/list", GetParam().body, state)["UserPresentList"]), GetParam().ids);
}

// Target 1 selects presents without expiry and target 2 those with one, including present 3, which
// has already expired. The offset counts after that filter: target 1 leaves 1, 4, 5, so offset 1
// with limit 1 gives 4. An offset past the end gives an empty page, not an error.
INSTANTIATE_TEST_SUITE_P(Targets, PresentRulesList,
                         testing::Values(PresentListCase{R"({"limit": 20, "offset": 0, "target": 1})", {"1", "4", "5"}},
                                         PresentListCase{R"({"limit": 20, "offset": 0, "target": 2})", {"2", "3"}},
                                         PresentListCase{R"({"limit": 1, "offset": 1, "target": 1})", {"4"}},
                                         PresentListCase{R"({"limit": 20, "offset": 20, "target": 1})", {}}));

// Unlike the list, the badge drops present 3: 1, 4 and 5 are unlimited and 2 is limited, so 3 + 1
// = 4.
TEST(PresentRulesTest, TheBadgeCountsThePresentsNotExpired) {
    json state = BoxState();
    EXPECT_EQ(Call("present/badge", "{}", state)["Extra"]["PresentBadge"],
              json::parse(R"({"all": 4, "limit_less": 3, "limited": 1})"));
}

// The rewards follow the requested order. Expired present 3 goes to its own list, and the unknown
// id 77 is passed over without failing the request.
TEST(PresentRulesTest, AReceiveGrantsExpiresAndReturnsEachPresentByItsRule) {
    json state = BoxState();
    const json answer = Call("present/receive", R"({"Ids": [1, 2, 3, 4, 5, 77]})", state);
    EXPECT_EQ(answer["ExpiredIdList"], json::array({3}));
    const json& rewards = answer["RewardList"];
    // Fatal, because indexing a const JSON array past its end is undefined.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0]["UserItem"]["number"], "15");
    EXPECT_EQ(rewards[1]["UserMaterial"]["number"], "2");
    // A present that does not fit is handed back whole, with no partial grant: its entry carries
    // the present row, and the box and the stack of 99990 stay as they were.
    EXPECT_EQ(rewards[2]["UserPresent"]["id"], "4") << "99,990 and 10 would pass the cap";
    EXPECT_FALSE(rewards[2].contains("UserItem"));
    EXPECT_EQ(rewards[3]["reward_type"], "4");
    EXPECT_EQ(rewards[3]["UserCharacter"]["chara_id"], "10001");
    EXPECT_EQ(rewards[3]["is_new"], "True");
    EXPECT_EQ(state["UserData"]["UserCharacterList"].size(), 1u);
    // Expired present 3 has left the box too, although it granted nothing.
    EXPECT_EQ(BoxIdsOf(state["UserData"]["UserPresentList"]), (std::vector<std::string>{"4"}));
    EXPECT_EQ(state["UserData"]["UserItemList"][1]["number"], "99990");
}

// Ids may be strings or numbers in the same list. The first call grants 1 and removes 3, so the
// second finds neither.
TEST(PresentRulesTest, APresentReceivedOrFoundExpiredBeforeGrantsNothingAndIsLeftOutOfTheAnswer) {
    json state = BoxState();
    const json first = Call("present/receive", R"({"Ids": ["1", 3]})", state);
    ASSERT_EQ(first["RewardList"].size(), 1u);
    const json again = Call("present/receive", R"({"Ids": ["1", 3]})", state);
    EXPECT_EQ(again["RewardList"], json::array()) << "no stale stack total for the client to write over its holdings";
    EXPECT_EQ(again["ExpiredIdList"], json::array());
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "15");
}

TEST(PresentRulesTest, GemPresentsRaiseTheBalancesWithoutAnItemStack) {
    json state = BoxState();
    state["UserVirtualMoneySummary"] = {{"id", "1"}, {"free_amount", "10"}, {"apple_amount", "0"}, {"google_amount", "0"}};
    // The last argument names the balance that paid gems go to; without it they land in
    // google_amount. Present id 1 is paid gems here and id 2 free ones.
    const json paid = PresentRules::GivePresent(state, 1, 1, 500, "", "pack", PresentClock(), "apple_amount");
    const json free = PresentRules::GivePresent(state, 1, 2, 1000, "", "pack", PresentClock());
    const json plain = PresentRules::GivePresent(state, 1, 1, 30, "", "gift", PresentClock());
    // The ids are strings but are spliced in without quotes, so the request carries numbers.
    const std::string body = "{\"Ids\": [" + paid["id"].get<std::string>() + ", " + free["id"].get<std::string>() + ", " +
                             plain["id"].get<std::string>() + "]}";
    const json rewards = Call("present/receive", body, state)["RewardList"];
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]["UserVirtualMoneySummary"]["apple_amount"], "500") << "the store the pack was bought on";
    EXPECT_EQ(rewards[1]["UserVirtualMoneySummary"]["free_amount"], "1010");
    EXPECT_EQ(rewards[2]["UserVirtualMoneySummary"]["google_amount"], "30") << "paid gems of no known store";
    for (const json& reward : rewards) EXPECT_FALSE(reward.contains("UserItem"));
    EXPECT_EQ(state["UserVirtualMoneySummary"]["apple_amount"], "500");
    EXPECT_EQ(state["UserVirtualMoneySummary"]["free_amount"], "1010");
    EXPECT_EQ(state["UserData"]["UserItemList"].size(), 2u) << "no gem stack";
}

// One state serves all three bodies, so the final comparison catches a change made by any of them.
TEST(PresentRulesTest, ABodyWithoutIdsFailsAndLeavesTheStateUntouched) {
    json state = BoxState();
    const json before = state;
    for (const char* body : {"{}", R"({"Ids": ["x"]})", "not json"})
        EXPECT_FALSE(PresentRules::Answer("present/receive", body, PresentTables(), PresentClock(), state)) << body;
    EXPECT_EQ(state, before);
}

// The box ends at 5, so the gifts get 6 and 7. Once both are received the highest id left is 5
// again, yet the next must be 8: ids cannot be derived from the box alone.
TEST(PresentRulesTest, GivenPresentsTakeIdsNeverGivenBefore) {
    json state = BoxState();
    PresentRules::GivePresent(state, 1, 3, 2, "", "gift", PresentClock());
    const json second = PresentRules::GivePresent(state, 2, 40001, 1, "2027-01-01 00:00:00", "", PresentClock());
    EXPECT_EQ(second["id"], "7");
    EXPECT_EQ(BoxIdsOf(Call("present/list", R"({"limit": 20, "offset": 0, "target": 2})", state)["UserPresentList"]),
              (std::vector<std::string>{"2", "3", "7"}));
    Call("present/receive", R"({"Ids": [6, 7]})", state);
    EXPECT_EQ(PresentRules::GivePresent(state, 1, 3, 1, "", "", PresentClock())["id"], "8") << "not the id of one received";
}

}  // namespace
