// The quest session record: the group moves around a quest start and a give-up, Clear, the episode
// lookup, the stage's reward rows, the frontier episode and an episode's number in its chapter.

#include "state/session/TemporaryQuestData.h"

#include "QuestTreeRows.h"
#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace quest_rows;

// Exercises the one quest record that TemporaryData holds for the whole process, so the fixture
// resets TemporaryData before and after each test to keep values from leaking into the next. The
// tests add master rows through the helpers, set fields on the record, call one of its methods and
// read the fields back. The frontier tests also need the quest tree, and they work in a fixed
// order: rows and owned characters first, then SaveQuestTree::Build, then the cleared groups, then
// the question to the record.
struct TemporaryQuestDataTest : QuestTreeTest {
    void SetUp() override {
        QuestTreeTest::SetUp();
        TemporaryData::Reset();
    }
    void TearDown() override {
        TemporaryData::Reset();
        QuestTreeTest::TearDown();
    }
    static void Reward(int32_t id, int32_t questId) {
        // Rows are appended, so the order of the calls is the table order that the stage test
        // relies on. Only the row id and the quest id vary.
        MasterData::questReward().push_back(
            std::make_shared<MasterQuestReward>(id, questId, 0, net::wire::PresentType{}, 1, 1, 0, 0));
    }
    // Bound when the fixture is constructed, which is before SetUp calls Reset, so the tests count
    // on Reset renewing the record in place and not moving it.
    TemporaryQuestData& record = TemporaryData::QuestData();
};

TEST_F(TemporaryQuestDataTest, AQuestStartMovesToTheSelectedGroupAndAGiveUpMovesBack) {
    record.selected_group_id = 7;
    record.quest_group_id = 3;
    record.QuestGroupUpdate();
    EXPECT_EQ(record.prev_quest_group_id, 3);
    EXPECT_EQ(record.quest_group_id, 7);
    // The same move is written into the battle's after-process parameters: origin 3 is the group
    // being left, destination 7 the one being entered.
    const auto& params = TemporaryData::BattleData().m_AfterProcess.m_Params;
    EXPECT_EQ(params.EpisodeMapOriginationQuestGroupId, 3);
    EXPECT_EQ(params.EpisodeMapDestinationQuestGroupId, 7);
    // The previous group is copied back and also kept, so both fields end at 3; the two values are
    // not swapped.
    record.BattleFaildUpdate();
    EXPECT_EQ(record.quest_group_id, 3);
    EXPECT_EQ(record.prev_quest_group_id, 3);
}

TEST_F(TemporaryQuestDataTest, ClearResetsTheEpisodeAndBothGroupsOnly) {
    Quest(1, 1);
    Reward(1, 1);
    const auto party = Token<SaveParty>();
    const auto friendDetail = Token<SaveFriendDetail>();
    const auto group = Token<SaveQuestGroup>();
    // Each field gets a value other than its default, so that a reset and a survival can be told
    // apart after Clear.
    record.episode_id = 2;
    record.selected_group_id = 5;
    record.quest_group_id = 6;
    record.prev_quest_group_id = 4;
    record.SetParties({party});
    record.SetFriendDetail(friendDetail);
    record.SetFriendPartyAttribute(PartyAttribute::Water);
    record.isRetired = true;
    record.ReleaseRouteFirstSaveQuestGroup = group;
    record.FirstClearQuestGroupId = 9;
    record.QuestMapStartAt = ParseDateTimeLeniently(net::wire::Text("2026-05-01 12:00:00"));
    // Finds the single reward row of quest 1 added above, which is why one row must still be there
    // after Clear.
    record.SetStage(1);

    record.Clear();

    EXPECT_EQ(record.episode_id, 0);
    EXPECT_EQ(record.quest_group_id, 0);
    EXPECT_EQ(record.prev_quest_group_id, 0);
    // The selected group survives although it is a group id as well; only the current and the
    // previous group go back to 0.
    EXPECT_EQ(record.selected_group_id, 5);
    EXPECT_EQ(record.SelectedParties(), std::vector{party});
    EXPECT_EQ(record.SelectedFriendDetail(), friendDetail);
    EXPECT_EQ(record.SelectedFriendPartyAttribute(), PartyAttribute::Water);
    EXPECT_TRUE(record.isRetired);
    EXPECT_EQ(record.ReleaseRouteFirstSaveQuestGroup, group);
    EXPECT_EQ(record.FirstClearQuestGroupId, 9);
    EXPECT_EQ(record.QuestMapStartAt, ParseDateTimeLeniently(net::wire::Text("2026-05-01 12:00:00")));
    EXPECT_EQ(record.StageReward.size(), 1u);
}

TEST_F(TemporaryQuestDataTest, TheEpisodeIsTheRowOfItsIdOrNone) {
    Episode(1, 1, 1);
    Episode(2, 1, 2);
    record.episode_id = 2;
    ASSERT_NE(record.episode(), nullptr);
    EXPECT_EQ(record.episode()->id(), 2);
    // No row has id 99, so the lookup answers null and a caller has to check before using the
    // episode.
    record.episode_id = 99;
    EXPECT_EQ(record.episode(), nullptr);
}

TEST_F(TemporaryQuestDataTest, TheStageTakesTheQuestsRewardRowsInTableOrderAndAnEmptyListWithoutRows) {
    Reward(1, 10);
    Reward(2, 11);
    Reward(3, 10);
    record.SetStage(10);
    // An assertion that ends the test here, because the next lines index the list.
    ASSERT_EQ(record.StageReward.size(), 2u);
    EXPECT_EQ(record.StageReward[0]->id(), 1);
    EXPECT_EQ(record.StageReward[1]->id(), 3);
    // Quest 12 has no rows: the list is replaced on every SetStage, so the two rows of quest 10 do
    // not linger.
    record.SetStage(12);
    EXPECT_TRUE(record.StageReward.empty());
}

// One row of the frontier table: what is cleared and owned beforehand, and the episode id expected
// as the answer.
struct FrontierCase {
    const char* what;
    std::vector<int32_t> clearedGroups;
    std::map<int32_t, int32_t> ownedCharacters;  // master id to user-character id
    int32_t answer;
};

// Main episodes 1 (section 1, chapter 1) and 2 (section 1, chapter 2); character episodes 100001 and
// 100003 of character 10001 (chapters 2 and 1) and 100002 of character 10002; each group has the
// episode's id.
struct TemporaryQuestDataFrontier : TemporaryQuestDataTest, testing::WithParamInterface<FrontierCase> {
    void SetUp() override {
        TemporaryQuestDataTest::SetUp();
        Episode(1, 1, 1);
        Episode(2, 1, 2);
        CharaEpisode(100001, 10001, 2);
        CharaEpisode(100002, 10002, 1);
        CharaEpisode(100003, 10001, 1);
        // Group, quest and episode share one id, so clearing group 100003 clears episode 100003.
        // Episode 100001 stands before 100003 in the table but has the later chapter, which lets
        // the cases tell chapter order from table order.
        for (const int32_t id : {1, 2, 100001, 100002, 100003}) {
            Group(id, id, 0);
            Quest(id, id);
        }
    }
};

TEST_P(TemporaryQuestDataFrontier, AnswersTheFrontierEpisode) {
    for (const auto& [chara, userId] : GetParam().ownedCharacters) possessions.owned[chara] = {userId, 99};
    SaveQuestTree::Build();
    for (const int32_t group : GetParam().clearedGroups) ClearGroup(group);
    EXPECT_EQ(record.GetLatestMainEisodeId(), GetParam().answer);
}

// In the second case character 10002 has the lower user-character id (12 against 40), so its
// episode 100002 is the answer although 10001 has the lower master id. With the ids exchanged,
// 10001 goes first, and its chapter 1 episode 100003 comes before 100001 of chapter 2. Once 100003
// is cleared too, 100001 follows.
INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryQuestDataFrontier,
    testing::Values(
        FrontierCase{"an uncleared frontier wins over character episodes", {1}, {{10001, 12}, {10002, 40}}, 2},
        FrontierCase{"with a cleared frontier the first owned character goes first", {1, 2}, {{10001, 40}, {10002, 12}},
                     100002},
        FrontierCase{"the same character's episodes go by chapter", {1, 2}, {{10001, 12}, {10002, 40}}, 100003},
        FrontierCase{"cleared character episodes are passed over", {1, 2, 100003}, {{10001, 12}, {10002, 40}}, 100001},
        FrontierCase{"without a character episode the cleared frontier stays", {1, 2}, {}, 2}),
    testing_support::NameFromWhat{});

TEST_F(TemporaryQuestDataTest, TheFrontierIsNoneWhenNoMainEpisodeIsChallengeable) {
    EventEpisode(200001, 1, 1);
    // The period is twenty years wide, so that the 0 below comes from the episode being no main
    // episode and not from a closed event.
    Period(1, "2020-01-01 00:00:00", "2040-01-01 00:00:00");
    Group(200001, 200001, 0);
    SaveQuestTree::Build();
    EXPECT_EQ(record.GetLatestMainEisodeId(), 0);
}

TEST_F(TemporaryQuestDataTest, NumbersAnEpisodeWithinItsChapterInTableOrder) {
    // Section 1, chapter 2 holds the episodes 5, 3 and 2 in this order, neither sorted by id nor
    // next to each other, since episode 4 of section 2 stands between them.
    Episode(1, 1, 1);
    Episode(5, 1, 2);
    Episode(3, 1, 2);
    Episode(4, 2, 2);
    Episode(2, 1, 2);
    CharaEpisode(100001, 10001, 1);
    CharaEpisode(100002, 10002, 1);
    CharaEpisode(100003, 10001, 1);
    EventEpisode(200001, 1, 1);
    std::string logged;
    // The sink writes into a local string by reference, so it has to be taken out again before the
    // test returns.
    engine::SetLogSink([&logged](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    const auto& rows = MasterData::questEpisode();
    // Row 4 is episode 2, the third of its chapter after 5 and 3. Row 3 is episode 4, which counts
    // from 1 because its section differs. Row 7 is 100003, second after 100001, as the episode of
    // character 10002 is not counted.
    EXPECT_EQ(TemporaryQuestData::GetEpisodeNoInChapter(*rows[4]), 3);
    EXPECT_EQ(TemporaryQuestData::GetEpisodeNoInChapter(*rows[3]), 1);
    EXPECT_EQ(TemporaryQuestData::GetEpisodeNoInChapter(*rows[7]), 2);
    // An event episode has no number and gives -1 without a log line, unlike the hand-made episode
    // below, which gives -1 and logs an error.
    EXPECT_EQ(TemporaryQuestData::GetEpisodeNoInChapter(*rows[8]), -1);
    EXPECT_EQ(logged, "");
    EXPECT_EQ(TemporaryQuestData::GetEpisodeNoInChapter(MasterQuestEpisode(0, 1, 1, 1, 0, "", 0)), -1);
    engine::SetLogSink({});
    EXPECT_EQ(logged, "ERROR TYPE\n");
}

}  // namespace
