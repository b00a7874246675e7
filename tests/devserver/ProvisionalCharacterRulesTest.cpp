/*
 * Checks that joining an event adds its reward character to the owned characters, with an expiry
 * taken from the event's period. The join tests pair a small JSON state with a hand-made reward
 * table, call ProvisionalCharacterRules::Answer, and compare the answer with the state it changed.
 * A last test loads the sample master data from disk instead.
 */
#include "devserver/core/ProvisionalCharacterRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using devserver::ProvisionalCharacterRules;
using devserver::RewardCharacterTable;
using nlohmann::json;

/// One owned character, event 1 with a reward character, event 2 without.
json JoinState() {
    // Period 2 exists but has no entry in Rewards(), which separates a missing reward from an
    // unknown period.
    return json::parse(R"({"UserData": {"UserCharacterList": [{"id": "4", "chara_id": "10001", "expire_time": ""}],
        "QuestEventPeriodList": [{"id": 1, "end_at": "2027-01-15 15:00:00"}, {"id": 2, "end_at": "2027-02-15 15:00:00"}]}})");
}

RewardCharacterTable Rewards() {
    RewardCharacterTable rewards;
    rewards.Set(1, {10003, 1000});
    return rewards;
}

// The new row takes the id after the highest owned one, 4 + 1 = 5, and the answer lists only that
// row while the state holds both.
TEST(ProvisionalCharacterRules, AJoinAddsTheRewardCharacterUntilThePeriodsEndInQuotes) {
    json state = JoinState();
    const auto answer = ProvisionalCharacterRules::Answer("event/setJoin", R"({"QuestEventPeriodId":1})", Rewards(), state);
    ASSERT_TRUE(answer) << answer.Error();
    ASSERT_EQ((*answer)["UserCharacterList"].size(), 1u);
    const json& added = (*answer)["UserCharacterList"][0];
    EXPECT_EQ(added["id"], "5");
    EXPECT_EQ(added["chara_id"], "10003");
    // The quote characters are part of the stored value, around the period's end_at.
    EXPECT_EQ(added["expire_time"], "\"2027-01-15 15:00:00\"");
    EXPECT_EQ(state["UserData"]["UserCharacterList"].size(), 2u);
}

// The second body sends the period id as a string, which must match the same period. It adds no
// row but still answers with the one from the first join.
TEST(ProvisionalCharacterRules, ARepeatedJoinAddsTheCharacterOnce) {
    json state = JoinState();
    const auto first = ProvisionalCharacterRules::Answer("event/setJoin", R"({"QuestEventPeriodId":1})", Rewards(), state);
    const auto second = ProvisionalCharacterRules::Answer("event/setJoin", R"({"QuestEventPeriodId":"1"})", Rewards(), state);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(state["UserData"]["UserCharacterList"].size(), 2u);
    EXPECT_EQ((*second)["UserCharacterList"], (*first)["UserCharacterList"]);
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits.
struct RefusedJoinCase {
    const char* name;
    const char* body;
};

class RefusedJoin : public testing::TestWithParam<RefusedJoinCase> {};

// A full copy is compared, so a partly applied join would show up too.
TEST_P(RefusedJoin, ChangesNothing) {
    json state = JoinState();
    const json before = state;
    EXPECT_FALSE(ProvisionalCharacterRules::Answer("event/setJoin", GetParam().body, Rewards(), state));
    EXPECT_EQ(state, before);
}

// The cases fail at different points: unreadable body, absent id, period 9 not in the state, and
// period 2 without a reward character.
INSTANTIATE_TEST_SUITE_P(ProvisionalCharacterRules, RefusedJoin,
                         testing::Values(RefusedJoinCase{"NoBody", "not json"}, RefusedJoinCase{"NoPeriodId", "{}"},
                                         RefusedJoinCase{"UnknownPeriod", R"({"QuestEventPeriodId":9})"},
                                         RefusedJoinCase{"NoRewardCharacter", R"({"QuestEventPeriodId":2})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// This path accepts an empty body, unlike a join.
TEST(ProvisionalCharacterRules, TheCharacterListAnswersTheOwnedRowsUnchanged) {
    json state = JoinState();
    const json before = state;
    const auto answer = ProvisionalCharacterRules::Answer("character/list", "", Rewards(), state);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["UserCharacterList"], before["UserData"]["UserCharacterList"]);
    EXPECT_EQ(state, before);
}

TEST(ProvisionalCharacterRules, TheSampleMasterGivesEventOneItsRewardCharacter) {
    // Without the variable the path is relative to the working directory, so the test must then
    // run from the source root.
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    const auto table = RewardCharacterTable::Load(std::filesystem::path(source ? source : ".") / "data/sample/master");
    ASSERT_TRUE(table) << table.Error();
    ASSERT_TRUE(table->Of(1));
    EXPECT_EQ(table->Of(1)->charaId, 10007);
    // An event without a reward gives an empty result, whereas a directory that does not exist
    // makes the load itself fail.
    EXPECT_FALSE(table->Of(2));
    EXPECT_FALSE(RewardCharacterTable::Load("/nonexistent/master"));
}

}  // namespace
