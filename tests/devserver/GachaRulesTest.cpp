/*
 * Checks which gacha groups a user is offered, what a draw costs and gives, and how treasure
 * progress is reported. Each test builds a user state as JSON, passes it with a fixed time to
 * GachaRules and compares both the answer and the changed state. Fixtures and master tables are
 * loaded from the data folders, so the expected ids, prices and dates depend on those files. Calls
 * that share a state build on each other: draw counts, balances and seen treasure steps carry over
 * from one to the next.
 */
#include "devserver/core/GachaRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/RewardTables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds ten tutorial rows with ids "1" to "10", so done must hold at least ten entries; the loop
// indexes it without a check. Entry done[5] belongs to step 6. The tutorial value of UserMaster
// stays "0", which leaves the decision to the rows.
nlohmann::json TutorialAt(const std::vector<const char*>& done) {
    nlohmann::json rows = nlohmann::json::array();
    for (int step = 1; step <= 10; ++step)
        rows.push_back({{"tutorial_id", std::to_string(step)}, {"done", done[step - 1]}, {"active_flag", "1"}});
    return {{"UserMaster", {{"tutorial", "0"}}}, {"TutorialProgress", rows}};
}

// Accepts any document with a GachaGroupList, so it reads list answers and draw answers alike. The
// ids must be JSON strings, as the conversion throws on a number.
std::vector<std::string> GroupIds(const nlohmann::json& lists) {
    std::vector<std::string> ids;
    for (const auto& group : lists["GachaGroupList"]) ids.push_back(group["id"]);
    return ids;
}

nlohmann::json PastTutorial() { return TutorialAt({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}); }

// Takes the state by value and returns the changed copy, so a call can wrap PastTutorial()
// directly. The amounts are stored as strings, the form in which Gems reads them back.
nlohmann::json WithGems(nlohmann::json state, int free, int apple, int google) {
    state["UserVirtualMoneySummary"] = {{"id", "1"},
                                        {"free_amount", std::to_string(free)},
                                        {"apple_amount", std::to_string(apple)},
                                        {"google_amount", std::to_string(google)}};
    return state;
}

// The order is free, apple, google. A draw's answer carries the same summary as the state, so both
// can be compared with one expected list.
std::vector<std::string> Gems(const nlohmann::json& state) {
    const auto& summary = state["UserVirtualMoneySummary"];
    return {summary["free_amount"], summary["apple_amount"], summary["google_amount"]};
}

// Noon UTC on 30 December 2026, which the tests expect as server day 20261230. It lies within the
// fixtures' treasure campaign, and adding 24 or 48 hours moves on by exactly one or two server
// days.
const auto DrawDay = std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(12);

}  // namespace

// Loads everything anew for each test, so a payload replaced with SetPayload does not reach
// another test.
struct GachaRulesTest : testing::Test {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on tables that
    // did not load.
    void SetUp() override {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        auto loaded = devserver::Fixtures::Load(std::filesystem::path(source) / "data/devserver");
        ASSERT_TRUE(loaded) << loaded.Error();
        fixtures = std::move(*loaded);
        auto master = devserver::EnhancementTables::Load(std::filesystem::path(source) / "data/sample/master");
        ASSERT_TRUE(master) << master.Error();
        tables = std::move(*master);
        auto treasure = devserver::RewardTables::Load(std::filesystem::path(source) / "data/sample/master");
        ASSERT_TRUE(treasure) << treasure.Error();
        rewards = std::move(*treasure);
    }
    devserver::Fixtures fixtures;
    devserver::EnhancementTables tables;
    devserver::RewardTables rewards;
};

TEST_F(GachaRulesTest, AUserPastTheTutorialGetsEveryGroupButTheTutorialOneAndTheDaysDrawCounts) {
    nlohmann::json state = TutorialAt({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // One row dates from the day of DrawDay and one from the day before, both with a count of 1,
    // so only the date can explain the different counts in the answer.
    state["UserData"]["UserGachaHistoryList"] = {{{"id", "1"}, {"gacha_id", 3}, {"date", 20261230}, {"draw_cnt", 1}},
                                                 {{"id", "2"}, {"gacha_id", 2}, {"date", 20261229}, {"draw_cnt", 1}}};
    const auto lists = devserver::GachaRules::Answer("gacha/list", fixtures, DrawDay, state);
    EXPECT_EQ(GroupIds(lists), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(lists["UserGachaHistoryList"].size(), 2u);
    EXPECT_EQ(lists["UserGachaHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ(lists["UserGachaHistoryList"][1]["draw_cnt"], 0) << "a draw of an earlier server day counts none today";
    EXPECT_EQ(state["UserData"]["UserGachaHistoryList"][1]["draw_cnt"], 1) << "the kept history stays";
    // A user without group history gets an empty array, not a missing key.
    EXPECT_EQ(lists["UserGachaGroupHistoryList"], nlohmann::json::array());
}

TEST_F(GachaRulesTest, AUserWhoseGachaStepIsNextGetsOnlyTheTutorialGroup) {
    struct Case {
        std::vector<const char*> done;
        std::vector<std::string> groups;
    };
    // Step 6 is the gacha step. Only the first case has it as the earliest open step. In the
    // second, step 5 is still open and comes first; in the third, step 6 is already done.
    const std::vector<Case> cases = {
        {{"1", "1", "1", "1", "1", "0", "0", "0", "0", "0"}, {"3"}},
        {{"1", "1", "1", "1", "0", "0", "0", "0", "0", "0"}, {"1", "2"}},  // an earlier step comes first
        {{"1", "1", "1", "1", "1", "1", "0", "0", "0", "0"}, {"1", "2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, DrawDay, TutorialAt(c.done))), c.groups);
    // Reuses the rows that gave group 3 and changes just the tutorial value to "1". The ordinary
    // groups must come back, so that value outweighs the rows.
    auto ended = TutorialAt(cases[0].done);
    ended["UserMaster"]["tutorial"] = "1";
    EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, DrawDay, ended)), (std::vector<std::string>{"1", "2"}));
}

TEST_F(GachaRulesTest, GroupsTheUserWasGivenStandInPlaceOfTheFixtures) {
    nlohmann::json state = TutorialAt({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    state["UserData"]["GachaGroupList"] = {{{"id", "x1"}, {"title", "t"}}};
    // The given list replaces groups 1 and 2 entirely; the two are not merged.
    EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, DrawDay, state)), (std::vector<std::string>{"x1"}));
}

TEST_F(GachaRulesTest, TheTreasureCallsAnswerTheFixturesCampaignAndAnEmptyPromotion) {
    const nlohmann::json state = nlohmann::json::object();
    const auto active = devserver::GachaRules::Answer("treasure/getActiveTreasure", fixtures, DrawDay, state)["TreasureInfo"];
    EXPECT_EQ(active["TreasureHuntID"], 1);
    EXPECT_EQ(active["start_at"], "2026-12-01 00:00:00");
    EXPECT_EQ(active["end_at"], "2027-03-31 23:59:59");
    // With no campaign in the payload, the answer still has a TreasureInfo, whose id 0 means that
    // none is running.
    fixtures.SetPayload("treasure/getActiveTreasure", "{}");
    EXPECT_EQ(devserver::GachaRules::Answer("treasure/getActiveTreasure", fixtures, DrawDay, state)["TreasureInfo"]["TreasureHuntID"], 0);
    EXPECT_EQ(devserver::GachaRules::Answer("treasure/isPromotion", fixtures, DrawDay, state)["TreasureInfo"], nlohmann::json::object());
    EXPECT_TRUE(devserver::GachaRules::Serves("gacha/list"));
    // A draw is not served through Answer; it has its own entry, Start, which also takes the
    // tables and can report a refusal code.
    EXPECT_FALSE(devserver::GachaRules::Serves("gacha/start"));
}

TEST_F(GachaRulesTest, ADrawTakesItsPriceByPaidTypeAndRefusesAShortBalanceChangingNothing) {
    // The payload name ends in the gacha id, which is how Start finds gacha 9. It costs 50 like
    // gacha 1, but its paid_type of 1 leaves free gems out of the payment.
    fixtures.SetPayload("gacha/start/9", R"({"Gacha": {"gacha_group_id": 1, "number": 1, "paid_type": 1, "price": 50},
                                             "Rewards": [{"reward_type": 1, "reward_id": 5, "reward_num": 2}]})");
    struct Case {
        const char* gacha;
        int free, apple, google;
        std::vector<std::string> after;  ///< empty: refused
    };
    // In the first row 30 free and 15 apple make 45, so 5 of the 10 google gems are taken and 5
    // remain. The third row has 49 in all, one short. For gacha 9 only apple and google count: 30
    // + 10 is refused, while 30 + 20 pays exactly and leaves the 600 free gems alone.
    const std::vector<Case> cases = {
        {"1", 30, 15, 10, {"0", "0", "5"}},       // free gems go first, then apple, then google
        {"1", 50, 0, 0, {"0", "0", "0"}},         // a balance equal to the price is enough
        {"1", 20, 20, 9, {}},
        {"9", 600, 30, 10, {}},                   // paid gems count alone
        {"9", 600, 30, 20, {"600", "0", "0"}},
    };
    for (const auto& c : cases) {
        // A new state for each case, so that neither balances nor draw counts carry over between
        // rows.
        nlohmann::json state = WithGems(PastTutorial(), c.free, c.apple, c.google);
        const nlohmann::json before = state;
        std::int32_t refusal = 0;
        const auto answer = devserver::GachaRules::Start(std::string(R"({"GachaId": ")") + c.gacha + "\"}", fixtures, tables,
                                                         DrawDay, state, &refusal);
        if (c.after.empty()) {
            EXPECT_FALSE(answer) << c.gacha << " " << c.free;
            EXPECT_EQ(refusal, devserver::GachaRules::NotEnoughNumber);
            EXPECT_EQ(state, before) << "a refused draw changes nothing";
            // A refused draw has no answer to read, so the checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(answer) << answer.Error();
        EXPECT_EQ(Gems(state), c.after) << c.gacha << " " << c.free;
        EXPECT_EQ(Gems(*answer), c.after);
        // One draw writes one usage entry. Its free and paid parts must add up to the full price,
        // whichever balances paid.
        const auto usage = state["Shop"]["usage"];
        ASSERT_EQ(usage.size(), 1u);
        EXPECT_EQ(usage[0]["FreeAmount"].get<int>() + usage[0]["PaidAmount"].get<int>(), 50) << "the usage entry";
    }
}

TEST_F(GachaRulesTest, AnItemDrawSpendsTheItemAndItsDailyLimitCountsByServerDay) {
    nlohmann::json state = PastTutorial();
    // Two tickets are enough for one draw on each of two days: the number goes from 2 to 1 and
    // then to 0. On the third day the missing ticket is the only reason left to refuse.
    state["UserData"]["UserItemList"] = {{{"id", "1"}, {"item_id", "4"}, {"number", "2"}}};
    std::int32_t refusal = 0;
    const auto first = devserver::GachaRules::Start(R"({"GachaId": "3"})", fixtures, tables, DrawDay, state, &refusal);
    ASSERT_TRUE(first) << first.Error();
    EXPECT_EQ((*first)["UserItem"]["number"], "1");
    EXPECT_EQ((*first)["UserGachaHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ((*first)["UserGachaHistoryList"][0]["date"], 20261230);
    // A ticket is still there at this point, so the daily limit alone refuses the draw. That is
    // why the code is IllegalRequest and not NotEnoughNumber.
    EXPECT_FALSE(devserver::GachaRules::Start(R"({"GachaId": "3"})", fixtures, tables, DrawDay, state, &refusal))
        << "one a day";
    EXPECT_EQ(refusal, devserver::GachaRules::IllegalRequest);
    const auto nextDay = devserver::GachaRules::Start(R"({"GachaId": "3"})", fixtures, tables, DrawDay + std::chrono::hours(24),
                                                      state, &refusal);
    ASSERT_TRUE(nextDay) << nextDay.Error();
    // The gacha's own count starts again at 1 on the new server day, in the same history row,
    // while the group's count below runs on to 2.
    EXPECT_EQ((*nextDay)["UserGachaHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ((*nextDay)["UserGachaGroupHistoryList"][0]["draw_cnt"], 2) << "the group's count does not reset";
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "0");
    EXPECT_EQ(state["UserData"]["UserGachaHistoryList"].size(), 1u) << "one row per gacha";
    EXPECT_FALSE(devserver::GachaRules::Start(R"({"GachaId": "3"})", fixtures, tables, DrawDay + std::chrono::hours(48), state,
                                              &refusal))
        << "no ticket left";
    EXPECT_EQ(refusal, devserver::GachaRules::NotEnoughNumber);
}

TEST_F(GachaRulesTest, TheRewardsCycleANewCharacterJoinsAndAHeldOneGivesItsAwakeningItem) {
    // 200 gems pay for exactly four draws at 50 each, so the fifth at the end has to fail for lack
    // of gems.
    nlohmann::json state = WithGems(PastTutorial(), 200, 0, 0);
    state["UserData"]["UserCharacterList"] = {{{"id", "1"}, {"chara_id", "10001"}}};
    std::vector<std::string> drawn;
    for (int draw = 0; draw < 4; ++draw) {
        // The id is sent as a number here and as a string in other tests; both forms are accepted.
        // The refusal pointer may be null when the caller does not need the code.
        const auto answer = devserver::GachaRules::Start(R"({"GachaId": 1})", fixtures, tables, DrawDay, state, nullptr);
        ASSERT_TRUE(answer) << answer.Error();
        ASSERT_EQ((*answer)["RewardList"].size(), 1u);
        const auto& reward = (*answer)["RewardList"][0];
        // is_new is the string "True" and not a JSON boolean, so it is compared as text.
        drawn.push_back(reward["reward_id"].get<std::string>() + (reward["is_new"] == "True" ? " new" : " held"));
        // The user already holds 10001, so this reward carries one of item 7 and no UserCharacter.
        // The other three rewards each add a character, which brings the list from 1 to 4.
        if (reward["reward_id"] == "10001") {
            EXPECT_FALSE(reward.contains("UserCharacter"));
            EXPECT_EQ(reward["UserItem"]["item_id"], "7");
            EXPECT_EQ(reward["UserItem"]["number"], "1");
        } else {
            EXPECT_EQ(reward["UserCharacter"]["chara_id"], reward["reward_id"]);
        }
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"10005 new", "10001 held", "10009 new", "10002 new"}));
    EXPECT_EQ(state["UserData"]["UserCharacterList"].size(), 4u);
    EXPECT_EQ(Gems(state), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_FALSE(devserver::GachaRules::Start(R"({"GachaId": 1})", fixtures, tables, DrawDay, state, nullptr));
}

TEST_F(GachaRulesTest, TheTutorialGroupDrawsOnlyWhileItsStepIsPendingAndOnlyOnce) {
    // The user has no gems at all, so the draw can only succeed if it costs none.
    nlohmann::json state = WithGems(TutorialAt({"1", "1", "1", "1", "1", "0", "0", "0", "0", "0"}), 0, 0, 0);
    const auto answer = devserver::GachaRules::Start(R"({"GachaId": "4"})", fixtures, tables, DrawDay, state, nullptr);
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ((*answer)["RewardList"].size(), 10u);
    // These keys must be in the answer even though the draw costs no gems.
    for (const char* key : {"UserItem", "UserVirtualMoneySummary", "GachaGroupList", "UserGachaHistoryList",
                            "UserGachaGroupHistoryList"})
        EXPECT_TRUE(answer->contains(key)) << key;
    // The answer still lists group 3 although the draw has just completed step 6. A list call made
    // afterwards returns the ordinary groups, so the two checks must not be merged.
    EXPECT_EQ(GroupIds(*answer), (std::vector<std::string>{"3"})) << "the tutorial scene goes on with its group";
    // Index 5 holds the row of step 6. Comparing the whole object also shows that the draw left
    // its other fields as they were.
    EXPECT_EQ(state["TutorialProgress"][5], (nlohmann::json{{"tutorial_id", "6"}, {"done", "1"}, {"active_flag", "1"}}))
        << "the draw records its step, so that a restart does not offer the draw again";
    EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, DrawDay, state)), (std::vector<std::string>{"1", "2"}));
    std::int32_t refusal = 0;
    EXPECT_FALSE(devserver::GachaRules::Start(R"({"GachaId": "4"})", fixtures, tables, DrawDay, state, &refusal))
        << "its group's limit is one draw";
    // A separate user who never made this draw but has finished the tutorial. The refusal
    // therefore comes from the tutorial state and not from the limit of one draw.
    nlohmann::json past = PastTutorial();
    EXPECT_FALSE(devserver::GachaRules::Start(R"({"GachaId": "4"})", fixtures, tables, DrawDay, past, &refusal));
    EXPECT_EQ(refusal, devserver::GachaRules::IllegalRequest);
}

TEST_F(GachaRulesTest, AnUnknownGachaOrAnUnreadableBodyIsRefused) {
    // An unknown id, an id that is no number, a missing id and a body that is not JSON all end in
    // the same code. The 600 gems rule out a short balance as the reason.
    for (const char* body : {R"({"GachaId": "77"})", R"({"GachaId": "x"})", "{}", "not json"}) {
        nlohmann::json state = WithGems(PastTutorial(), 600, 0, 0);
        const nlohmann::json before = state;
        std::int32_t refusal = 0;
        EXPECT_FALSE(devserver::GachaRules::Start(body, fixtures, tables, DrawDay, state, &refusal)) << body;
        EXPECT_EQ(refusal, devserver::GachaRules::IllegalRequest) << body;
        EXPECT_EQ(state, before) << body;
    }
}

namespace {

// The step ids are JSON numbers here, unlike the string ids of the gacha groups.
std::vector<int> TreasureStepIds(const nlohmann::json& info) {
    std::vector<int> ids;
    for (const auto& entry : info["UserTreasureHuntGetReward"]) ids.push_back(entry["id"]);
    return ids;
}

}  // namespace

TEST_F(GachaRulesTest, TheTreasureInfoListsTheStepsReachedSinceTheLastAnswerOrTheNumberSet) {
    // Where set is true, SetTreasure runs before the answer. Without a fresh number, the answer
    // lists the steps reached since the last one: going from 7 to 9 gives 8 and 9. With a fresh
    // number, it lists that many of the latest steps: 12 with 1 gives only 12, and steps 10 and 11
    // count as seen.
    struct Call {
        int point;
        std::optional<int> fresh;  ///< none: no control call before the answer
        bool set;
        std::vector<int> listed;
    };
    // One user, in turn: each answer counts as seen.
    const std::vector<Call> calls = {
        {0, std::nullopt, false, {}},
        {4, std::nullopt, true, {1, 2, 3, 4}},
        {4, std::nullopt, false, {}},
        {7, 3, true, {5, 6, 7}},
        {9, std::nullopt, true, {8, 9}},
        {9, 0, true, {}},
        {12, 1, true, {12}},
        {12, std::nullopt, false, {}},
    };
    // Shared by all calls, so the rows of the table cannot be reordered or run alone.
    nlohmann::json state = nlohmann::json::object();
    for (const auto& call : calls) {
        if (call.set) devserver::GachaRules::SetTreasure(fixtures, rewards, DrawDay, state, call.point, call.fresh);
        // Reading the info also marks the listed steps as seen in the state. This is why asking
        // again at point 4 lists nothing.
        const auto info = devserver::GachaRules::TreasureInfo(fixtures, rewards, DrawDay, state)["TreasureInfo"];
        EXPECT_EQ(info["TreasureHuntID"], 1);
        EXPECT_EQ(info["start_at"], "2026-12-01 00:00:00");
        EXPECT_EQ(info["Point"], call.point);
        EXPECT_EQ(TreasureStepIds(info), call.listed) << "point " << call.point;
    }
}

TEST_F(GachaRulesTest, WithoutACampaignTheTreasureInfoNamesNoneAndKeepsTheStepsToList) {
    nlohmann::json state = nlohmann::json::object();
    // Reaches steps 1 to 3 without reading them, so there is something to lose if the next answer
    // marked them as seen.
    devserver::GachaRules::SetTreasure(fixtures, rewards, DrawDay, state, 3, std::nullopt);
    fixtures.SetPayload("treasure/getActiveTreasure", R"({"TreasureInfo": {"TreasureHuntID": 0}})");
    // Taken after SetTreasure, so the comparison covers only what the TreasureInfo call does. The
    // answer must hold nothing but the id 0, with no point, dates or rewards.
    const nlohmann::json before = state;
    EXPECT_EQ(devserver::GachaRules::TreasureInfo(fixtures, rewards, DrawDay, state),
              (nlohmann::json{{"TreasureInfo", {{"TreasureHuntID", 0}}}}));
    EXPECT_EQ(state, before);
}
