// The server's quest history as cleared flags of the tree's quests, and the episodes' clear counts.

#include "state/progress/QuestHistoryUpdate.h"

#include "QuestTreeRows.h"
#include "net/QuestRecords.h"
#include "state/SaveQuestHistory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace quest_rows;

// Builds one server row with its first field fixed at "1". Both parameters are nullable text, so a
// test can pass std::nullopt for a field the server left out.
net::wire::UserQuestHistory History(net::wire::Text groupNo, net::wire::Text clearedQuest) {
    return net::wire::UserQuestHistory{"1", std::move(groupNo), std::move(clearedQuest)};
}

// A group covers 60 quests: bit b of group g belongs to quest (g - 1) * 60 + b + 1. Bit 0 of group
// 3 is therefore quest 121, and bit 2 is quest 123.
struct QuestHistoryUpdateTest : QuestTreeTest {
    /// Quests of groups 1 to 4, every flag set; two episodes cleared once.
    void SetUp() override {
        QuestTreeTest::SetUp();
        for (const int32_t id : QuestIds) Quest(id, 0);
        Episode(1, 1, 1);
        Episode(2, 1, 2);
        SaveQuestTree::Build();
        // The flags start set so that an update which has to remove one can be seen doing it; a
        // flag that was already false would prove nothing.
        for (const int32_t id : QuestIds) QuestNode(id)->cleared = true;
        EpisodeNode(1)->cleared_cnt = 1;
        EpisodeNode(2)->cleared_cnt = 1;
    }
    static std::map<int32_t, bool> Flags() {
        std::map<int32_t, bool> flags;
        for (const int32_t id : QuestIds) flags[id] = QuestNode(id)->cleared;
        return flags;
    }
    // The history list can be unset before the first update, and that reads here as an empty map.
    // Copying the texts keeps a snapshot from changing with later updates.
    static std::map<std::string, std::string> Histories() {
        std::map<std::string, std::string> rows;
        if (SaveData::QuestHistoryList())
            for (const auto& [groupNo, history] : *SaveData::QuestHistoryList()) rows[groupNo] = history->cleared_quest;
        return rows;
    }
    static std::map<int32_t, int32_t> ClearCounts() {
        return {{1, EpisodeNode(1)->cleared_cnt}, {2, EpisodeNode(2)->cleared_cnt}};
    }
    // The ids sit on both sides of the group borders (60/61, 180/181) and of quest 64, the last
    // one a 64-bit row of group 1 can reach. SetUp creates a quest for each id, so Flags can look
    // them all up.
    static constexpr int32_t QuestIds[] = {1, 2, 3, 60, 61, 64, 65, 121, 122, 123, 124, 180, 181};
};

// A quest named in neither list is expected to keep the flag it had before the row was applied.
struct BitCase {
    const char* groupNo;
    const char* clearedQuest;
    std::vector<int32_t> cleared;
    std::vector<int32_t> notCleared;
};

class QuestHistoryBits : public QuestHistoryUpdateTest, public testing::WithParamInterface<BitCase> {};

TEST_P(QuestHistoryBits, SetTheFlagsUpToTheHighestSetBitOnly) {
    const BitCase& bits = GetParam();
    // Both starting values are needed: with one alone, a quest that must be left untouched could
    // match by chance. The second pass also sends a row that is already stored, so the flags have
    // to be written again even though the history text is unchanged.
    for (const bool before : {true, false}) {
        for (const int32_t id : QuestIds) QuestNode(id)->cleared = before;
        ASSERT_TRUE(QuestHistoryUpdate::SetQuestHistoryList({History(bits.groupNo, bits.clearedQuest)}).Ok());
        // Flags() supplies just the set of ids here, since the next loop overwrites each value.
        auto expected = Flags();
        for (auto& [id, flag] : expected) flag = before;  // quests the row does not reach keep their flag
        for (const int32_t id : bits.cleared) expected[id] = true;
        for (const int32_t id : bits.notCleared) expected[id] = false;
        EXPECT_EQ(Flags(), expected) << "flags before: " << before;
    }
}

// The row "5" is 101 in binary, so it decides quests 121 to 123 and stops before 124. The row "0"
// still has one digit and therefore resets quest 1. The smallest 64-bit number has bit 63 alone
// set, which in group 1 is quest 0 * 60 + 63 + 1 = 64, while quest 65 stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Groups, QuestHistoryBits,
    testing::Values(BitCase{"3", "5", {121, 123}, {122}},  // 124 keeps its flag
                    BitCase{"1", "0", {}, {1}},
                    BitCase{"1", "4", {3}, {1, 2}},
                    // All 64 bits: the row reaches past its own 60 quests into the next group's first four.
                    BitCase{"1", "-1", {1, 2, 3, 60, 61, 64}, {}},
                    BitCase{"1", "-9223372036854775808", {64}, {1, 2, 3, 60, 61}},
                    BitCase{"4", "1", {181}, {}}));

// The highest bit comes first and leading zeros are dropped, so the length of the result tells how
// many quests a row reaches. Negative numbers are read as two's complement and give all 64 digits:
// -2 is 63 ones and a zero.
TEST_F(QuestHistoryUpdateTest, CalcClearQuestGivesTheBinaryDigitsOfASigned64BitNumber) {
    EXPECT_EQ(QuestHistoryUpdate::CalcClearQuest("0"), "0");
    EXPECT_EQ(QuestHistoryUpdate::CalcClearQuest("5"), "101");
    EXPECT_EQ(QuestHistoryUpdate::CalcClearQuest("9223372036854775807"), std::string(63, '1'));
    EXPECT_EQ(QuestHistoryUpdate::CalcClearQuest("-2"), std::string(63, '1') + "0");
    // Bad text has to give nullopt and not "0", because "0" is a valid row that resets the first
    // quest of its group. The list includes trailing characters, a leading space, a double sign
    // and the first number above the signed 64-bit maximum.
    for (const char* malformed : {"", "abc", "12a", " 5", "+-5", "9223372036854775808", "1.5"})
        EXPECT_EQ(QuestHistoryUpdate::CalcClearQuest(malformed), std::nullopt) << malformed;
}

TEST_F(QuestHistoryUpdateTest, TheLaterRowOfARepeatedGroupNumberWins) {
    // "2" is 10 in binary, so the second row resets quest 121 and sets 122, the reverse of what
    // "5" says about them.
    ASSERT_TRUE(QuestHistoryUpdate::SetQuestHistoryList({History("3", "5"), History("3", "2")}).Ok());
    EXPECT_EQ(Histories(), (std::map<std::string, std::string>{{"3", "2"}}));
    EXPECT_FALSE(QuestNode(121)->cleared);
    EXPECT_TRUE(QuestNode(122)->cleared);
}

TEST_F(QuestHistoryUpdateTest, UpdateQuestHistoryReplacesOneGroupAndKeepsTheOthers) {
    ASSERT_TRUE(QuestHistoryUpdate::SetQuestHistoryList({History("1", "1"), History("3", "5")}).Ok());
    ASSERT_TRUE(QuestHistoryUpdate::UpdateQuestHistory(History("3", "2")).Ok());
    // Group 2 has no stored row yet, so this call adds one where the call before it replaced one.
    ASSERT_TRUE(QuestHistoryUpdate::UpdateQuestHistory(History("2", "1")).Ok());
    EXPECT_EQ(Histories(), (std::map<std::string, std::string>{{"1", "1"}, {"2", "1"}, {"3", "2"}}));
    EXPECT_FALSE(QuestNode(121)->cleared);
    EXPECT_TRUE(QuestNode(122)->cleared);
}

TEST_F(QuestHistoryUpdateTest, AMalformedHistoryRowFailsAndChangesNothing) {
    ASSERT_TRUE(QuestHistoryUpdate::SetQuestHistoryList({History("3", "5")}).Ok());
    const auto flags = Flags();
    const auto histories = Histories();

    // The valid row comes first on purpose. Were rows applied while they are read, quest 1 would
    // lose its flag before the bad group number is found, so the whole list has to be checked
    // before anything is written.
    const auto badGroup = QuestHistoryUpdate::SetQuestHistoryList({History("1", "0"), History("x", "1")});
    EXPECT_FALSE(badGroup.Ok());
    EXPECT_NE(badGroup.Error().find("group_no 'x'"), std::string::npos) << badGroup.Error();
    EXPECT_FALSE(QuestHistoryUpdate::SetQuestHistoryList({History("1", "0"), History("2", std::nullopt)}).Ok());
    EXPECT_FALSE(QuestHistoryUpdate::UpdateQuestHistory(History("1", "12a")).Ok());
    EXPECT_FALSE(QuestHistoryUpdate::UpdateQuestHistory(History(std::nullopt, "1")).Ok());

    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(Histories(), histories);
}

TEST_F(QuestHistoryUpdateTest, AnEmptyEpisodeListSetsEveryClearCountToZero) {
    ASSERT_TRUE(QuestHistoryUpdate::ApplyQuestEpisodeList({}).Ok());
    EXPECT_EQ(ClearCounts(), (std::map<int32_t, int32_t>{{1, 0}, {2, 0}}));
}

// A list states the count of every episode in the tree, so episode 1 falls from 1 to 0 by being
// absent. Rows with an unknown or missing id are passed over without failing the call, and the row
// for episode 2 still counts.
TEST_F(QuestHistoryUpdateTest, EpisodesTheListLeavesOutCountAsNeverClearedAndUnknownIdsAreSkipped) {
    ASSERT_TRUE(QuestHistoryUpdate::ApplyQuestEpisodeList({{"2", "4"}, {"99", "7"}, {std::nullopt, "3"}}).Ok());
    EXPECT_EQ(ClearCounts(), (std::map<int32_t, int32_t>{{1, 0}, {2, 4}}));
}

TEST_F(QuestHistoryUpdateTest, AnEpisodeRowWithoutAnIdChangesNothing) {
    ASSERT_TRUE(QuestHistoryUpdate::ApplyQuestEpisode({std::nullopt, "5"}).Ok());
    ASSERT_TRUE(QuestHistoryUpdate::ApplyQuestEpisode({"99", "5"}).Ok());
    EXPECT_EQ(ClearCounts(), (std::map<int32_t, int32_t>{{1, 1}, {2, 1}}));
    // A single row touches its own episode alone: episode 2 keeps its 1 here, where a list without
    // it would have set it to 0.
    ASSERT_TRUE(QuestHistoryUpdate::ApplyQuestEpisode({"1", "3"}).Ok());
    EXPECT_EQ(ClearCounts(), (std::map<int32_t, int32_t>{{1, 3}, {2, 1}}));
}

TEST_F(QuestHistoryUpdateTest, AMalformedEpisodeCountFailsAndChangesNothing) {
    // The good row for episode 1 must not be applied either, so its count stays 1. An id that is
    // present but not a number is an error, unlike a missing id, which is skipped.
    EXPECT_FALSE(QuestHistoryUpdate::ApplyQuestEpisodeList({{"1", "2"}, {"2", "many"}}).Ok());
    EXPECT_FALSE(QuestHistoryUpdate::ApplyQuestEpisodeList({{"1", "2"}, {"two", "2"}}).Ok());
    EXPECT_FALSE(QuestHistoryUpdate::ApplyQuestEpisode({"1", std::nullopt}).Ok());
    EXPECT_EQ(ClearCounts(), (std::map<int32_t, int32_t>{{1, 1}, {2, 1}}));
}

}  // namespace
