// The after-battle notes a quest result leaves for the quest map.

#include "state/session/TemporaryBattleAfterProcess.h"

#include "PossessionRows.h"
#include "QuestTreeRows.h"
#include "RewardRows.h"
#include "content/MasterExchange.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace quest_rows;
using Quests = std::vector<std::shared_ptr<SaveQuest>>;
using Groups = std::vector<std::shared_ptr<SaveQuestGroup>>;
using Rewards = std::vector<std::shared_ptr<TemporaryReward>>;

/// Main episodes 1 and 2; episode 1 has the route-0 group 11 (quests 1 Normal, 2 Hard, 3 VeryHard) and
/// side-route groups 12 and 13, which open on the episode's clear. Quest 1 is the one played.
struct TemporaryBattleAfterProcessTest : QuestTreeTest {
    // Master rows go in first, the tree is built from them next, and the played quest is named
    // last. A row added after the build would not be in the tree.
    void SetUp() override {
        QuestTreeTest::SetUp();
        TemporaryData::Reset();
        Episode(1, 1, 1);
        Episode(2, 1, 2);
        Group(11, 1, 0);
        Group(12, 1, 1, RouteUnlockType::EpisodeClear);
        Group(13, 1, 1, RouteUnlockType::EpisodeClear);
        Group(21, 2, 0);
        Quest(1, 11, Difficulty::Normal);
        Quest(2, 11, Difficulty::Hard);
        Quest(3, 11, Difficulty::VeryHard);
        Quest(4, 12);
        Quest(5, 21);
        // This exchange unlocks with episode 2, which is also the last main episode. Playing quest
        // 5 in group 21 can therefore set both scenario flags at once.
        MasterData::exchange().push_back(
            std::make_shared<MasterExchange>(1, "2026-01-01 00:00:00", "2027-01-01 00:00:00", ExchangeType::Alchemy,
                                             /*unlock episode=*/2));
        SaveQuestTree::Build();
        // The notes take the played quest from the battle data and not from an argument, so each
        // test that needs another quest changes this id.
        TemporaryData::BattleData().m_QuestId = 1;
    }
    void TearDown() override {
        TemporaryData::Reset();
        QuestTreeTest::TearDown();
    }
    TemporaryBattleAfterProcess notes;
};

// Quest 1 is Normal and is passed over, so VeryHard from quest 3 is the first difficulty noted.
// The second call brings Hard, which must not replace it.
TEST_F(TemporaryBattleAfterProcessTest, TheFirstOpenedRouteAndDifficultyStayUntilTheNotesAreCleared) {
    // Group 13 is handed in before 12 on purpose: the order in the list must not decide which
    // group is noted.
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({QuestNode(1), QuestNode(3)}, {GroupNode(13), GroupNode(12)},
                                                std::nullopt, nullptr).Ok());
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({QuestNode(2)}, {GroupNode(12)}, std::nullopt, nullptr).Ok());
    EXPECT_EQ(notes.m_Params.UnlockedDifficulty, Difficulty::VeryHard);
    // 13 is not the first group of its route; 12 is.
    EXPECT_EQ(notes.m_Params.FirstQuestGroupIdInUnlockedRoute, 12);
}

// Quest 4 lies on a side route but opens no harder difficulty, and group 11 is on route 0, so both
// notes keep their start values.
TEST_F(TemporaryBattleAfterProcessTest, OnlyNormalQuestsAndRouteZeroGroupsNoteNothing) {
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({QuestNode(1), QuestNode(4)}, {GroupNode(11)}, std::nullopt, nullptr).Ok());
    EXPECT_EQ(notes.m_Params.UnlockedDifficulty, Difficulty::None);
    EXPECT_EQ(notes.m_Params.FirstQuestGroupIdInUnlockedRoute, 0);
}

TEST_F(TemporaryBattleAfterProcessTest, EmptyEpisodeRewardsAreStoredButSetNoScenarioFlag) {
    TemporaryData::BattleData().m_QuestId = 5;  // the final main episode, which also unlocks alchemy
    // An empty list is not the same as std::nullopt: it is stored, but the flags need at least one
    // reward even when quest 5 was played.
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({}, {}, Rewards{}, nullptr).Ok());
    EXPECT_TRUE(notes.m_Params.EpisodeRewards.empty());
    EXPECT_FALSE(notes.m_Params.LatestMainScenarioHasCleared);
    EXPECT_FALSE(notes.m_Params.AlchemyUnlockQuestHasCleared);

    const Rewards rewards{std::make_shared<TemporaryReward>(reward_rows::Reward("Weapon", 1, 1))};
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({}, {}, rewards, nullptr).Ok());
    // The vectors hold shared pointers, so this equality asks for the very same reward objects and
    // not for equal copies.
    EXPECT_EQ(notes.m_Params.EpisodeRewards, rewards);
    EXPECT_TRUE(notes.m_Params.LatestMainScenarioHasCleared);
    EXPECT_TRUE(notes.m_Params.AlchemyUnlockQuestHasCleared);
}

TEST_F(TemporaryBattleAfterProcessTest, ABrokenStateFailsAndChangesNothing) {
    const Rewards rewards{std::make_shared<TemporaryReward>(reward_rows::Reward("Weapon", 1, 1))};
    auto character = std::make_shared<SaveCharacter>();
    character->chara_id = possession_rows::CharaId;
    // Only the first skill has an extension count. The notes want the counts of both skills, so
    // this character makes the update fail.
    character->extend_active_skill_cnts = {{ActiveSkillType::ActiveSkill1, 1}};
    // Quest 2 is Hard and would be noted in a successful call. Passing it in the failing calls
    // shows whether anything is written before all inputs are checked.
    EXPECT_FALSE(notes.UpdateParamsByQuestResult({QuestNode(2)}, {}, rewards, character).Ok());

    MasterData::exchange().clear();  // no alchemy row to read
    TemporaryData::BattleData().m_QuestId = 5;
    EXPECT_FALSE(notes.UpdateParamsByQuestResult({QuestNode(2)}, {}, rewards, nullptr).Ok());
    TemporaryData::BattleData().m_QuestId = 99;
    EXPECT_FALSE(notes.UpdateParamsByQuestResult({QuestNode(2)}, {}, rewards, nullptr).Ok());

    // Read once after all the failed calls: the difficulty, the rewards and the character must
    // still be at their start values, so a failure leaves no half-made notes.
    EXPECT_EQ(notes.m_Params.UnlockedDifficulty, Difficulty::None);
    EXPECT_TRUE(notes.m_Params.EpisodeRewards.empty());
    EXPECT_EQ(notes.m_Params.ExtendCharaId, 0);
}

TEST_F(TemporaryBattleAfterProcessTest, TheOpenedRouteIsTheUsersGroupOrNone) {
    // No route has been noted yet, so the stored id is 0 and the lookup answers null.
    EXPECT_EQ(notes.FirstQuestGroupInUnlockedRoute(), nullptr);
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({}, {GroupNode(12)}, std::nullopt, nullptr).Ok());
    EXPECT_EQ(notes.FirstQuestGroupInUnlockedRoute(), GroupNode(12));
    // No group has id 77. An id that leads to no group gives null, just as the start value does,
    // so callers need one check for both.
    notes.m_Params.FirstQuestGroupIdInUnlockedRoute = 77;
    EXPECT_EQ(notes.FirstQuestGroupInUnlockedRoute(), nullptr);
}

TEST_F(TemporaryBattleAfterProcessTest, ClearTakesEveryNoteBackToItsStart) {
    auto character = std::make_shared<SaveCharacter>();
    character->chara_id = possession_rows::CharaId;
    // Both skill counts are given here, which lets the update succeed and fills the character's
    // notes.
    character->extend_active_skill_cnts = {{ActiveSkillType::ActiveSkill1, 1}, {ActiveSkillType::ActiveSkill2, 2}};
    character->extend_hp = 30;
    TemporaryData::BattleData().m_QuestId = 5;
    const Rewards rewards{std::make_shared<TemporaryReward>(reward_rows::Reward("Weapon", 1, 1))};
    ASSERT_TRUE(notes.UpdateParamsByQuestResult({QuestNode(2)}, {GroupNode(12)}, rewards, character).Ok());
    // The two map groups are set by a call of their own. A quest result does not bring them, but
    // Clear has to remove them too.
    notes.UpdateParamsByEpisodeMap(11, 21);
    EXPECT_EQ(notes.UnlockedDifficulty(), Difficulty::Hard);
    EXPECT_EQ(notes.ExtendCharaId(), possession_rows::CharaId);
    // The getter returns the second skill's count of 2 that the character had when the result was
    // noted.
    EXPECT_EQ(notes.BeforeExtendCharaActiveSkill2Count(), 2);
    EXPECT_EQ(notes.BeforeExtendCharaHp(), 30);
    EXPECT_EQ(notes.EpisodeRewards(), rewards);
    EXPECT_TRUE(notes.LatestMainScenarioHasCleared());
    EXPECT_TRUE(notes.AlchemyUnlockQuestHasCleared());
    EXPECT_EQ(notes.EpisodeMapOriginationQuestGroupId(), 11);
    EXPECT_EQ(notes.EpisodeMapDestinationQuestGroupId(), 21);

    notes.Clear();
    EXPECT_EQ(notes.UnlockedDifficulty(), Difficulty::None);
    EXPECT_EQ(notes.ExtendCharaId(), 0);
    EXPECT_EQ(notes.BeforeExtendCharaActiveSkill1Count(), 0);
    EXPECT_EQ(notes.BeforeExtendCharaAttack(), 0);
    EXPECT_EQ(notes.BeforeExtendCharaDefense(), 0);
    EXPECT_EQ(notes.BeforeExtendCharaHp(), 0);
    EXPECT_TRUE(notes.EpisodeRewards().empty());
    EXPECT_FALSE(notes.LatestMainScenarioHasCleared());
    EXPECT_FALSE(notes.AlchemyUnlockQuestHasCleared());
    EXPECT_EQ(notes.EpisodeMapOriginationQuestGroupId(), 0);
    // With the noted id back at 0 the lookup finds no group, although group 12 still exists in the
    // tree.
    EXPECT_EQ(notes.FirstQuestGroupInUnlockedRoute(), nullptr);
}

}  // namespace
