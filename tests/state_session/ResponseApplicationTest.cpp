// Applying the login-bonus, reward-list and quest-end answers, and the episodes they release.

#include "state/session/ResponseApplication.h"

#include "BookkeepingFixture.h"
#include "PossessionRows.h"
#include "QuestTreeRows.h"
#include "RewardRows.h"
#include "content/MasterExchange.h"
#include "content/MasterItem.h"
#include "net/ResponseData.h"
#include "state/SaveChallenge.h"
#include "state/SaveLoginBonus.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/SaveUser.h"
#include "state/possession/PossessionAnswers.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quest_rows;
using namespace reward_rows;
using possession_rows::CharaId;

// Applies whole server answers to the saved state and checks what changed there, in the battle
// notes and in the list of released episodes. The fixture builds a small quest tree in which
// clearing the main group opens the way to an event episode that also needs a key item, while a
// character episode depends on owning the character. Tests then vary one lock at a time, by
// clearing the group beforehand, by handing over rewards or by sending a quest-end answer. Answers
// that cannot be applied must leave the saved state untouched.
constexpr int32_t KeyItemId = 4;
constexpr int32_t MainEpisode = 1;
constexpr int32_t MainGroup = 11;
constexpr int32_t CharaEpisodeId = 100001;
constexpr int32_t EventEpisodeId = 200001;

/// A main episode of one group (quest 1 Normal, quest 2 Hard), a character episode of CharaId and an
/// event episode after the main one whose quest needs the key item. The rules read the real possessions.
struct ResponseApplicationTest : BookkeepingFixture {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        for (const char* rate : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            possession_rows::SetConstant(rate, "10");
        possession_rows::AddChara();
        MasterData::itemList().insert_or_assign(KeyItemId,
                                                std::make_shared<MasterItem>(KeyItemId, "Key", ItemType::Key, ""));

        Episode(MainEpisode, 1, 1);
        Group(MainGroup, MainEpisode, 0);
        Quest(1, MainGroup, Difficulty::Normal);
        Quest(2, MainGroup, Difficulty::Hard);
        CharaEpisode(CharaEpisodeId, CharaId, 1);
        Group(101, CharaEpisodeId, 0);
        Quest(100001, 101);
        Period(1, "2026-01-01 00:00:00", "2027-01-01 00:00:00");
        // Two locks stand before this episode: the main episode here, and the key item on its
        // quest below. A test that clears the main group leaves only the key.
        EventEpisode(EventEpisodeId, 1, 1, 0, /*unlockEpisode=*/MainEpisode);
        Group(201, EventEpisodeId, 0);
        EventQuest(200001, 201, KeyItemId);
        MasterData::exchange().push_back(std::make_shared<MasterExchange>(
            1, "2026-01-01 00:00:00", "2027-01-01 00:00:00", ExchangeType::Alchemy, MainEpisode));
        // Build reads the rows placed above, so it has to follow all of them; a row added later
        // would have no node.
        SaveQuestTree::Build();
        // June 2026 lies inside the one-year period of the event and the exchange, so no test
        // fails for being out of season.
        clock.now = clock.questMapStartAt = ParseDateTimeLeniently(std::string("2026-06-01 00:00:00"));
        // ApplyQuestResult takes the finished quest from the battle record, not from the answer.
        TemporaryData::BattleData().m_QuestId = 1;
    }
    void TearDown() override {
        // The clock and the possessions are members of this fixture, so the global pointers must
        // be dropped before it is destroyed.
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        BookkeepingFixture::TearDown();
    }

    // The nested UserItem is the possession after the reward, and the reward row around it says
    // what was given. The server sends is_new as the text True or False.
    static net::wire::Reward KeyReward(bool isNew) {
        auto row = Reward("1", KeyItemId, 1);
        row.UserItem = Item(8, KeyItemId, 1);
        row.is_new = isNew ? "True" : "False";
        return row;
    }
    // Stays marked as not new, since Reward sets False; the character episode is released all the
    // same, as that mark matters for the key item.
    static net::wire::Reward CharaReward() {
        auto row = Reward("4", CharaId, 1);
        row.UserCharacter = Character(3, CharaId);
        return row;
    }
    static std::vector<int32_t> Released() { return SaveData::ReleaseEpiosdeInfo().Read(); }
    // The smallest answer that clears quest 1 and sets the cleared count of the main episode to 1.
    // Tests add possessions and rewards to it.
    static net::wire::ResponseData QuestEnd() {
        net::wire::ResponseData response;
        response.UserMaster.name = "after";
        response.UserQuestHistory = {"1", "1", "1"};  // quest 1 cleared
        response.UserQuestEpisode = {"1", "1"};
        return response;
    }

    FakeClock clock;
    PossessionAnswers possessions;
};

TEST_F(ResponseApplicationTest, ALoginBonusAnswerWithoutABonusRefreshesTheRestAndKeepsTheOldBonus) {
    const auto previous = std::make_shared<SaveLoginBonus>();
    SaveData::LoginBonus() = previous;
    net::wire::ResponseData response;
    response.UserMaster.name = "Mio";
    response.Challenge.id = "31";
    response.RewardList = {KeyReward(false)};
    // The bonus row is filled on purpose while Extra.IsLoginBonus stays unset: the flag decides,
    // not the presence of a row.
    response.UserLoginBonus = {"1", "2", "3", "4"};

    ResponseApplication::ApplyLoginBonusResponse(response);
    EXPECT_EQ(SaveData::User()->Name, "Mio");
    ASSERT_NE(SaveData::EquippedChallenge(), nullptr);
    EXPECT_EQ(SaveData::EquippedChallenge()->id, 31);
    EXPECT_EQ(SaveData::GetItemCount(KeyItemId), 1);
    EXPECT_FALSE(SaveData::IsLoginBonus());
    // Compares pointers, so even an equal copy in place of the old bonus would fail.
    EXPECT_EQ(SaveData::LoginBonus(), previous);
}

TEST_F(ResponseApplicationTest, ALoginBonusWithAnEmptyEventListLeavesTheEventBoardsAsTheyWere) {
    const auto title = std::make_shared<SaveChallenge>();
    SaveData::EquippedChallenge() = title;
    net::wire::ResponseData response;
    response.Extra.IsLoginBonus = true;
    response.UserLoginBonus = {"1", "2", "3", "4"};

    ResponseApplication::ApplyLoginBonusResponse(response);
    EXPECT_TRUE(SaveData::IsLoginBonus());
    ASSERT_NE(SaveData::LoginBonus(), nullptr);
    EXPECT_EQ(SaveData::LoginBonus()->login_bonus_sheet_id, 2);
    EXPECT_EQ(SaveData::LoginBonus()->days, 4);
    // An empty event list is not stored as an empty one: the optional keeps having no value until
    // an answer brings rows.
    EXPECT_FALSE(SaveData::LoginBonusEventList().has_value());
    EXPECT_EQ(SaveData::EquippedChallenge(), title);  // the answer named no title

    response.UserLoginBonusEventList = {{"1", "7", "2"}, {"2", "8", "5"}};
    ResponseApplication::ApplyLoginBonusResponse(response);
    ASSERT_TRUE(SaveData::LoginBonusEventList().has_value());
    ASSERT_EQ(SaveData::LoginBonusEventList()->size(), 2u);
    EXPECT_EQ(SaveData::LoginBonusEventList()->at(1)->login_bonus_event_id, 8);
}

TEST_F(ResponseApplicationTest, ANewUnlockItemReleasesTheVisibleSideEpisodeItOpens) {
    // Makes the event episode visible, so that the key is the only thing still missing.
    ClearGroup(MainGroup);
    const auto rewards = ResponseApplication::ApplyRewardList({KeyReward(true)});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->ReceiveResult(), RewardReceiveResult::AddPossessionItem);
    EXPECT_EQ(Released(), std::vector<int32_t>{EventEpisodeId});
}

TEST_F(ResponseApplicationTest, TheSameItemNotMarkedNewReleasesNothing) {
    ClearGroup(MainGroup);
    ResponseApplication::ApplyRewardList({KeyReward(false)});
    // The item is stored as usual; only the release depends on the new mark.
    EXPECT_TRUE(SaveData::IsKnownItem(KeyItemId));
    EXPECT_TRUE(Released().empty());
}

TEST_F(ResponseApplicationTest, AnEpisodeOpenedWithoutAnItemIsRecordedBeforeOneAnItemOpened) {
    ClearGroup(MainGroup);
    // The key comes first in the answer, yet the character episode must be recorded first. The
    // order follows the kind of release, not the place in the reward list.
    const auto rewards = ResponseApplication::ApplyRewardList({KeyReward(true), CharaReward()});
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1]->ReceiveResult(), RewardReceiveResult::AddPossessionCharacter);
    EXPECT_EQ(Released(), (std::vector<int32_t>{CharaEpisodeId, EventEpisodeId}));
    EXPECT_EQ(SaveData::ReleaseEpiosdeInfo().ReadEpisode(), (std::vector<int32_t>{CharaEpisodeId, EventEpisodeId}));
}

TEST_F(ResponseApplicationTest, AFirstClearNotesTheGroupAndReleasesTheEpisodesItOpened) {
    auto response = QuestEnd();
    response.UserCharacterList = {Character(3, CharaId)};
    // Here the key and the character arrive as plain possessions of the answer instead of rewards,
    // and still count for the releases.
    response.UserItem = Item(8, KeyItemId, 1);
    response.RewardList = {Reward("1", 3, 100)};

    const auto rewards = ResponseApplication::ApplyQuestResult(response);
    ASSERT_TRUE(rewards) << rewards.Error();
    // Clearing quest 1 is enough to note group 11, although its Hard quest is not cleared yet.
    EXPECT_EQ(TemporaryData::QuestData().FirstClearQuestGroupId, MainGroup);
    EXPECT_TRUE(QuestNode(1)->cleared);
    EXPECT_EQ(EpisodeNode(MainEpisode)->cleared_cnt, 1);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0]->RewardId(), 3);
    // The character episode opened without an item, the event episode with the key it holds now.
    EXPECT_EQ(Released(), (std::vector<int32_t>{CharaEpisodeId, EventEpisodeId}));
    // Quest 2 opened with the clear of quest 1.
    EXPECT_EQ(TemporaryData::BattleData().m_AfterProcess.m_Params.UnlockedDifficulty, Difficulty::Hard);
}

TEST_F(ResponseApplicationTest, AQuestResultOnAClearedGroupLeavesTheFirstClearAndReleasesOnlyCharacterEpisodes) {
    ClearGroup(MainGroup);
    // A marker no group in the tree uses, so that any write to the field would show.
    TemporaryData::QuestData().FirstClearQuestGroupId = 77;
    auto response = QuestEnd();
    response.UserCharacterList = {Character(3, CharaId)};
    response.UserItem = Item(8, KeyItemId, 1);

    ASSERT_TRUE(ResponseApplication::ApplyQuestResult(response));
    EXPECT_EQ(TemporaryData::QuestData().FirstClearQuestGroupId, 77);
    // The key is held and the main group cleared, as in the first-clear test, but without a first
    // clear the event episode is not released.
    EXPECT_EQ(Released(), std::vector<int32_t>{CharaEpisodeId});
}

TEST_F(ResponseApplicationTest, AQuestResultKeepsThePriorStateAndNotesTheLimitBreakAsItWasBefore) {
    auto before = std::make_shared<SaveCharacter>(Character(3, CharaId));
    before->extend_attack = 5;
    // The two skills get different counts, so a note taken from the wrong one would read 1 instead
    // of 2.
    before->extend_active_skill_cnts = {{ActiveSkillType::ActiveSkill1, 1}, {ActiveSkillType::ActiveSkill2, 2}};
    SaveData::CharacterList() = {before};
    const auto previousUser = SaveData::User();
    auto response = QuestEnd();
    auto after = Character(3, CharaId);
    after.extend_attack = "9";
    response.UserCharacterList = {after};
    // Names the character whose limit break the answer reports. Its attack bonus goes from 5 to 9,
    // and the notes must take the 5 before the new character list replaces the old one.
    response.Extra.ExtendCharaId = CharaId;
    response.EpisodeRewardList = {Reward("1", 3, 500)};

    ASSERT_TRUE(ResponseApplication::ApplyQuestResult(response));
    EXPECT_EQ(SaveData::BeforeQuestEnd::User(), previousUser);
    EXPECT_EQ(SaveData::User()->Name, "after");
    // The kept list must hold the very object that was there before, while the current list below
    // already shows the answer's value.
    EXPECT_EQ(SaveData::BeforeQuestEnd::CharacterList(), SaveData::List<SaveCharacter>{before});
    ASSERT_EQ(SaveData::CharacterList().size(), 1u);
    EXPECT_EQ(SaveData::CharacterList()[0]->extend_attack, 9);
    const auto& notes = TemporaryData::BattleData().m_AfterProcess.m_Params;
    EXPECT_EQ(notes.ExtendCharaId, CharaId);
    EXPECT_EQ(notes.BeforeExtendCharaAttack, 5);
    EXPECT_EQ(notes.BeforeExtendCharaActiveSkill2Count, 2);
    ASSERT_EQ(notes.EpisodeRewards.size(), 1u);
    EXPECT_EQ(notes.EpisodeRewards[0]->Number(), 500);
    EXPECT_TRUE(notes.LatestMainScenarioHasCleared);
    EXPECT_TRUE(notes.AlchemyUnlockQuestHasCleared);
}

// The quest is looked up before anything is written: the item is not stored, and not even the copy
// of the prior user is made.
TEST_F(ResponseApplicationTest, AQuestResultForAQuestTheTreeLacksAppliesNothingAndSaysWhy) {
    TemporaryData::BattleData().m_QuestId = 999;
    auto response = QuestEnd();
    response.UserItem = Item(8, KeyItemId, 1);

    const auto applied = ResponseApplication::ApplyQuestResult(response);
    ASSERT_FALSE(applied);
    EXPECT_NE(applied.Error().find("quest 999"), std::string::npos) << applied.Error();
    EXPECT_FALSE(QuestNode(1)->cleared);
    EXPECT_FALSE(SaveData::IsKnownItem(KeyItemId));
    EXPECT_EQ(SaveData::BeforeQuestEnd::User(), nullptr);
}

/// What an answer the client cannot take in carries beside its fault, each enough to show a change.
struct RefusedQuestEndCase {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to. It damages one part
    // of an otherwise good answer, so the refusal can only come from that fault.
    void (*spoil)(net::wire::ResponseData&);
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second such base.
class ResponseApplicationRefusedQuestEnd : public ResponseApplicationTest,
                                           public testing::WithParamInterface<RefusedQuestEndCase> {};

TEST_P(ResponseApplicationRefusedQuestEnd, ChangesNothingOfTheMirror) {
    const auto previousUser = SaveData::User();
    auto response = QuestEnd();
    response.UserCharacterList = {Character(3, CharaId)};
    response.UserItem = Item(8, KeyItemId, 1);
    // The reward carries the same character as the list, so the empty character list checked below
    // rules out a partial application by either route.
    response.RewardList = {CharaReward()};
    GetParam().spoil(response);

    const auto applied = ResponseApplication::ApplyQuestResult(response);
    ASSERT_FALSE(applied);
    EXPECT_EQ(SaveData::User(), previousUser);
    EXPECT_EQ(SaveData::BeforeQuestEnd::User(), nullptr);
    EXPECT_TRUE(SaveData::CharacterList().empty()) << "neither the answer's characters nor its reward";
    EXPECT_FALSE(SaveData::IsKnownItem(KeyItemId));
    EXPECT_FALSE(QuestNode(1)->cleared);
    EXPECT_EQ(EpisodeNode(MainEpisode)->cleared_cnt, 0);
    EXPECT_EQ(TemporaryData::QuestData().FirstClearQuestGroupId, 0);
    EXPECT_TRUE(Released().empty());
}

// The unknown character is appended after a valid one, so taking rows in one by one would leave
// the first behind. The other two faults are words where a number is expected, in the history and
// in the episode row. Each must be found before the first write.
INSTANTIATE_TEST_SUITE_P(
    Faults, ResponseApplicationRefusedQuestEnd,
    testing::Values(
        RefusedQuestEndCase{"UnknownCharacter",
                            [](net::wire::ResponseData& r) { r.UserCharacterList.push_back(Character(4, 999999)); }},
        RefusedQuestEndCase{"UnreadableHistory", [](net::wire::ResponseData& r) { r.UserQuestHistory.cleared_quest = "x"; }},
        RefusedQuestEndCase{"UnreadableClearCount",
                            [](net::wire::ResponseData& r) { r.UserQuestEpisode.cleared_cnt = "many"; }}),
    [](const testing::TestParamInfo<RefusedQuestEndCase>& info) { return std::string(info.param.name); });

}  // namespace
