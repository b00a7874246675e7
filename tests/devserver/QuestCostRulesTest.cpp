/*
 * Checks what quests cost and how action points come back: starts take points and unlock items,
 * ends record the clear, and recoveries are paid with items or gems. The test class writes a small
 * server folder, loads it into fixtures and keeps one user's JSON state, which QuestRules::Answer
 * reads and changes. Calls in a test build on each other through that state, so their order
 * matters to the expected numbers. Refusals are checked twice over, by their code and by comparing
 * the state with a copy taken before the call.
 */
#include "devserver/core/QuestRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Envelope.h"
#include "devserver/core/Fixtures.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

using devserver::QuestRules;
using nlohmann::json;

/// Quest 1 takes 5 points, quest 61 takes 4 points and 2 keys (item 101), quest 3 is not listed; a
/// recovery costs 5 gems and tops up by the maximum of 35.
struct QuestCostRulesTest : testing::Test {
    QuestCostRulesTest() {
        std::filesystem::create_directories(folder.Path() / "api/quest/start");
        std::filesystem::create_directories(folder.Path() / "api/quest/end");
        folder.Write("server.json", R"({"apRecoveryGemPrice": 5, "maxActionPoint": 35, "quests": [
            {"id": 1, "ap": 5}, {"id": 61, "ap": 4, "unlockItemId": 101, "unlockItemNum": 2}]})");
        folder.Write("api/quest/start/default.json", R"({"StagePlacementList": [{"id": "1"}], "QuestRewardIdList": ["1"]})");
        folder.Write("api/quest/end/default.json", R"({"RewardList": [], "UserQuestEpisode": {"quest_episode_id": "1"}, "Extra": {}})");
        // The files are in place before Load runs, since it reads and checks them. A failed load
        // is reported but does not stop the test, which then goes on with default-built fixtures,
        // so look at this failure first.
        auto loaded = devserver::Fixtures::Load(folder.Path());
        EXPECT_TRUE(loaded) << loaded.Error();
        if (loaded) fixtures = std::move(*loaded);
    }

    // Passes the epoch as the current time and empty enhancement tables. A refusal's code comes
    // back through the last parameter, while the result holds the payload or an error text, so
    // tests of refusals use this and not Call.
    engine::Result<json> Answer(const std::string& path, const std::string& body, std::int32_t& refusal) {
        return QuestRules::Answer(path, body, fixtures, devserver::EnhancementTables{}, std::chrono::system_clock::time_point{}, state,
                                  &refusal);
    }
    // For calls that must succeed: a refusal is reported with its path and gives null JSON, and
    // its code is dropped.
    json Call(const std::string& path, const std::string& body = "{}") {
        std::int32_t refusal = 0;
        auto payload = Answer(path, body, refusal);
        EXPECT_TRUE(payload) << path << ": " << payload.Error();
        return payload ? *payload : json();
    }
    std::string Points() const { return state["UserMaster"]["action_point"]; }
    std::string Held(const char* itemId) const {
        for (const auto& row : state["UserData"]["UserItemList"])
            if (row["item_id"] == itemId) return row["number"];
        // Empty text means the user has no row for the item, which differs from "0", the count of
        // a row that is used up.
        return "";
    }

    platform_tests::TemporaryFolder folder;
    devserver::Fixtures fixtures;
    // GoogleTest builds a new object of the class for each test, so changes to this state never
    // reach another test. Counts and ids are decimal text, and the rules have to read and write
    // them in that form.
    json state = json::parse(R"({
        "UserMaster": {"name": "a", "action_point": "9"},
        "UserData": {"UserItemList": [{"id": "1", "item_id": "5", "number": "1"}, {"id": "2", "item_id": "6", "number": "2"},
                                      {"id": "3", "item_id": "101", "number": "3"}],
                     "UserCharacterList": [{"id": "7"}],
                     "UserQuestHistoryList": [{"id": "1", "group_no": "2", "cleared_quest": "2"}]},
        "UserVirtualMoneySummary": {"id": "1", "free_amount": "3", "apple_amount": "4", "google_amount": "0"}
    })");
};

TEST_F(QuestCostRulesTest, AStartTakesTheQuestsPointsAndUnlockItems) {
    // Quest 61 leaves 9 - 4 = 5 points and 3 - 2 = 1 key; quest 1 then takes exactly the 5 points
    // left, which shows that a count equal to the cost is enough.
    EXPECT_EQ(Call("quest/start", R"({"QuestId": 61})")["UserMaster"]["action_point"], "5");
    EXPECT_EQ(Held("101"), "1");
    EXPECT_EQ(Call("quest/start", R"({"QuestId": 1})")["UserMaster"]["action_point"], "0");
    EXPECT_EQ(state["UserQuest"]["quest_id"], "1");
}

TEST_F(QuestCostRulesTest, RefusedStartsChangeNothing) {
    struct Case {
        const char* state;
        const char* body;
        std::int32_t code;
    };
    // Quest 1 needs 5 points and 4 are held; quest 3 is refused for its id although 9 points would
    // do; a count that is not a number is treated as too few points, not as an illegal request.
    const Case cases[] = {
        {R"({"action_point": "4"})", R"({"QuestId": 1})", QuestRules::ApNotEnough},
        {R"({"action_point": "9"})", R"({"QuestId": 3})", QuestRules::IllegalRequest},
        {R"({"action_point": "x"})", R"({"QuestId": 61})", QuestRules::ApNotEnough},
    };
    for (const Case& entry : cases) {
        state["UserMaster"] = json::parse(entry.state);
        const json before = state;
        std::int32_t refusal = 0;
        EXPECT_FALSE(Answer("quest/start", entry.body, refusal)) << entry.body;
        EXPECT_EQ(refusal, entry.code) << entry.body;
        EXPECT_EQ(state, before) << entry.body;
    }
    // Points are made sufficient again, since the last case left "x" there; otherwise the start
    // would be refused for its points and the missing key would go untested. Index 2 of the item
    // list is the row of item 101.
    state["UserMaster"]["action_point"] = "9";
    state["UserData"]["UserItemList"][2]["number"] = "1";
    const json before = state;
    std::int32_t refusal = 0;
    EXPECT_FALSE(Answer("quest/start", R"({"QuestId": 61})", refusal)) << "one key of two";
    EXPECT_EQ(refusal, QuestRules::IllegalRequest);
    EXPECT_EQ(state, before);
}

TEST_F(QuestCostRulesTest, AnEndMarksTheQuestClearedInItsHistoryGroup) {
    Call("quest/start", R"({"QuestId": 61})");
    json end = Call("quest/end");
    EXPECT_EQ(end["UserQuestHistory"]["group_no"], "2");
    // The history row holds a bit mask as decimal text. The user's group 2 row starts at "2", the
    // second bit; quest 61 sets the first bit, and 2 | 1 gives 3.
    EXPECT_EQ(end["UserQuestHistory"]["cleared_quest"], "3") << "quest 61 is the first of group 2";
    EXPECT_EQ(end["UserCharacterList"], json::parse(R"([{"id": "7"}])"));
    EXPECT_EQ(end["UserMaster"]["action_point"], "5");
    EXPECT_TRUE(end.contains("RewardList") && end.contains("UserQuestEpisode") && end.contains("Extra"));

    Call("quest/start", R"({"QuestId": 1})");
    end = Call("quest/end");
    // Group 1 has no row yet, so the end adds one with the next id, 2, and the mask 1 for its
    // first quest. The row of group 2 stays beside it.
    EXPECT_EQ(end["UserQuestHistory"], json::parse(R"({"id": "2", "group_no": "1", "cleared_quest": "1"})"));
    EXPECT_EQ(state["UserData"]["UserQuestHistoryList"].size(), 2u);
}

TEST_F(QuestCostRulesTest, RecoveriesPayWithPotionsOrGems) {
    // Way 2 uses one of item 6 and way 1 one of item 5, each answered as the row that was reduced.
    // The points go 9 + 18 = 27, then 27 + 35 = 62, then 62 + 35 = 97, so a recovery may pass the
    // maximum of 35.
    json answer = Call("user/apRecovery", R"({"ApRecoveryWay": 2})");
    EXPECT_EQ(answer["UserItem"]["number"], "1");
    EXPECT_EQ(answer["UserMaster"]["action_point"], "27") << "9 and half of 35 rounded up";
    answer = Call("user/apRecovery", R"({"ApRecoveryWay": 1})");
    EXPECT_EQ(answer["UserItem"]["item_id"], "5");
    EXPECT_EQ(answer["UserItem"]["number"], "0");
    EXPECT_EQ(Points(), "62");
    answer = Call("user/apRecovery", R"({"ApRecoveryWay": 3})");
    // The price of 5 empties the 3 free gems first and takes the other 2 from apple_amount,
    // leaving 2 of its 4.
    EXPECT_EQ(answer["UserVirtualMoneySummary"]["free_amount"], "0");
    EXPECT_EQ(answer["UserVirtualMoneySummary"]["apple_amount"], "2");
    EXPECT_EQ(Points(), "97");

    const json before = state;
    std::int32_t refusal = 0;
    // Item 5 is used up, the 2 gems left are below the price of 5, way 4 does not exist and the
    // last body names no way. None of these may change the state, not even in part.
    for (const char* body : {R"({"ApRecoveryWay": 1})", R"({"ApRecoveryWay": 3})", R"({"ApRecoveryWay": 4})", "{}"})
        EXPECT_FALSE(Answer("user/apRecovery", body, refusal)) << body;
    EXPECT_EQ(state, before);
}

/// The action points of a start at a time after the stored count's recovery time.
struct QuestCostRecoveryCase {
    const char* name;
    const char* stored;
    const char* rank;
    std::int64_t secondsSince;     ///< from the recovery time to the start
    const char* left;              ///< the points after the start of a quest of 5
    std::int64_t recoveryAfter;    ///< the new recovery time, seconds after the old one
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const QuestCostRecoveryCase& c, std::ostream* out) { *out << c.name; }

// The base class already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test.
class QuestCostRecovery : public QuestCostRulesTest, public testing::WithParamInterface<QuestCostRecoveryCase> {};

TEST_P(QuestCostRecovery, AStartSpendsThePointsRecoveredOnTheServersClockUpToTheRanksMaximum) {
    const QuestCostRecoveryCase& c = GetParam();
    // The maximum by rank: 22 points at rank 1 and 24 at rank 2.
    fixtures.SetRankActionPoints({22, 24});
    const auto since = std::chrono::sys_days{std::chrono::year{2027} / 1 / 10} + std::chrono::hours(3);
    const auto now = since + std::chrono::seconds(c.secondsSince);
    state["UserMaster"] = {{"action_point", c.stored}, {"rank", c.rank}, {"action_point_recovery_time", devserver::Envelope::FormatTime(since)}};
    std::int32_t refusal = 0;
    // Calls the rules directly because the helper of the base class fixes the time at the epoch,
    // and recovery depends on the time passed in.
    const auto answer = QuestRules::Answer("quest/start", R"({"QuestId": 1})", fixtures, devserver::EnhancementTables{}, now, state, &refusal);
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ((*answer)["UserMaster"]["action_point"], c.left);
    EXPECT_EQ((*answer)["UserMaster"]["action_point_recovery_time"],
              devserver::Envelope::FormatTime(since + std::chrono::seconds(c.recoveryAfter)));
}

// One point comes back per 300 seconds. After 750 seconds two are due, so 9 + 2 - 5 = 6, and the
// recovery time moves by 600 so that the other 150 still count. When the maximum is reached or
// passed, the time moves to the start itself: 3 points after a day become 22, less 5 is 17. A
// count of 30 gains nothing but is not cut to 22.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestCostRecovery,
    testing::Values(QuestCostRecoveryCase{"NothingRecoveredYet", "9", "1", 299, "4", 0},
                    QuestCostRecoveryCase{"TwoStepsKeepTheirPartStep", "9", "1", 750, "6", 600},
                    QuestCostRecoveryCase{"ADayFillsToTheMaximumAndRecoversFromTheStart", "3", "1", 86400, "17", 86400},
                    QuestCostRecoveryCase{"TheRanksOwnMaximum", "3", "2", 86400, "19", 86400},
                    QuestCostRecoveryCase{"AFullCountRecoversFromTheStart", "22", "1", 40, "17", 40},
                    QuestCostRecoveryCase{"ACountAboveTheMaximumDoesNotGrow", "30", "1", 900, "25", 900}),
    [](const testing::TestParamInfo<QuestCostRecoveryCase>& info) { return std::string(info.param.name); });

TEST_F(QuestCostRulesTest, ABrokenQuestListFailsTheLoad) {
    // A list given as an object, an id or item id given as text and a maximum given as text each
    // fail the whole load; the entry is not skipped or replaced by a default.
    for (const char* settings : {R"({"quests": {}})", R"({"quests": [{"id": "1", "ap": 1}]})",
                                 R"({"quests": [{"id": 1, "ap": 1, "unlockItemId": "x"}]})", R"({"maxActionPoint": "9"})"}) {
        folder.Write("server.json", settings);
        EXPECT_FALSE(devserver::Fixtures::Load(folder.Path())) << settings;
    }
}

}  // namespace
