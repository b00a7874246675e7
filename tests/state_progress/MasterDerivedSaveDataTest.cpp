// The quest-progress tree as the master-data load builds it from the sample master set.

#include "state/progress/MasterDerivedSaveData.h"

#include "MasterSetFixture.h"
#include "QuestTreeRows.h"
#include "content/MasterDerivedState.h"
#include "state/SeamRegistration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quest_rows;

// Loads the sample master set with the quest tree registered, then asks the tree about links,
// visibility and starting. The registration must come before the load, which builds the tree. The
// clock and the possessions are consulted when a node is asked, so tests can change the fakes
// after loading and see new answers without loading again.
struct MasterDerivedSaveDataTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        MasterDerivedSaveData::Register();
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
    }
    // The seams hold plain pointers to the fakes in this fixture, so they are cleared before those
    // members are destroyed.
    void TearDown() override {
        SetQuestProgressPossessions(nullptr);
        SetQuestProgressClock(nullptr);
        SeamRegistration<MasterDerivedState>::Set(nullptr);
        MasterSetFixture::TearDown();
    }
    // An override replaces the whole text of the named file, not single rows.
    void LoadSample(const std::map<std::string, std::string>& overrides = {}) {
        InstallSampleSet(overrides);
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
    FakeClock clock;
    FakePossessions possessions;
};

// The links expected of one episode; 0 in previous or unlockItem stands for none.
struct LinkCase {
    int32_t episode;
    int32_t symbol;
    std::vector<int32_t> groups;
    int32_t previous;
    int32_t unlockItem;
    const char* pack;
};

TEST_F(MasterDerivedSaveDataTest, TheSampleSetBuildsEveryEpisodeWithItsLinks) {
    LoadSample();
    EXPECT_EQ(SaveData::QuestList().size(), MasterData::quest().size());
    EXPECT_EQ(SaveData::QuestGroupList().size(), MasterData::questGroup().size());
    EXPECT_EQ(SaveData::MapSymbolList().size(), 4u);
    const std::vector<LinkCase> expected{
        {1, 1, {1}, 0, 0, "Pack_sc01_ch01_ep01_sym001"},
        {2, 1, {2, 3}, 1, 0, "Pack_sc01_ch02_ep01_sym001"},
        {3, 2, {4, 5}, 2, 0, "Pack_sc01_ch03_ep01_sym002"},
        {4, 3, {6}, 3, 0, "Pack_sc02_ch01_ep01_sym003"},
        {100001, 1, {100001}, 0, 0, "Pack_c10001_ch01_ep01_sym001"},
        {100002, 2, {100002}, 0, 0, "Pack_c10002_ch01_ep01_sym002"},
        {100003, 3, {100003}, 0, 0, "Pack_c10009_ch01_ep01_sym003"},
        {200001, 4, {200001}, 0, 0, "Pack_ev00001_ch01_ep01_sym004"},
        {200002, 4, {200002}, 200001, 4, "Pack_ev00001_ch02_ep01_sym004"},
    };
    for (const LinkCase& link : expected) {
        // Adds the episode id to any failure message from the checks in this pass.
        SCOPED_TRACE(link.episode);
        const auto episode = EpisodeNode(link.episode);
        // The parent link is weak and has to be locked; the symbol stays alive through the saved
        // lists.
        EXPECT_EQ(episode->parent.lock()->master->id(), link.symbol);
        EXPECT_EQ(NodeIds(episode->children), link.groups);
        EXPECT_EQ(episode->GetPrevQuestEpisodeId(), link.previous);
        EXPECT_EQ(episode->unlockItemId, link.unlockItem);
        // The last part of the pack name is the id of the parent symbol in three digits, so symbol
        // 4 gives sym004.
        EXPECT_EQ(episode->ToPackFileName(), link.pack);
    }
    EXPECT_EQ(QuestNode(2)->unlockQuest.lock(), QuestNode(1));
    EXPECT_EQ(QuestNode(6)->unlockQuest.lock(), QuestNode(5));
    EXPECT_EQ(QuestNode(200002)->unlockQuest.lock(), QuestNode(200001));
    EXPECT_EQ(QuestNode(1)->unlockQuest.lock(), nullptr);
}

// Episode 2 holds groups 2 and 3. Group 3 is open from the start and group 2 waits for it, even
// while the episode itself is hidden: a group's IsChallengeable does not ask whether its episode
// is visible. The episode appears once group 1 clears episode 1, and it counts as cleared only
// after group 2 is done too.
TEST_F(MasterDerivedSaveDataTest, TheSampleMainRoutesOpenAfterTheirSideRoutes) {
    LoadSample();
    EXPECT_TRUE(GroupNode(3)->IsChallengeable());
    EXPECT_FALSE(GroupNode(2)->IsChallengeable());
    EXPECT_FALSE(EpisodeNode(2)->IsVisible());
    ClearGroup(3);
    EXPECT_TRUE(GroupNode(2)->IsChallengeable());
    ClearGroup(1);
    EXPECT_TRUE(EpisodeNode(2)->IsVisible());
    EXPECT_FALSE(EpisodeNode(2)->IsCleared());
    ClearGroup(2);
    EXPECT_TRUE(EpisodeNode(2)->IsCleared());
    EXPECT_TRUE(EpisodeNode(3)->IsVisible());
    EXPECT_TRUE(GroupNode(6)->IsChallengeable());
    EXPECT_TRUE(GroupNode(6)->IsVisible());
}

TEST_F(MasterDerivedSaveDataTest, TheSampleEventNeedsTheMapOpenInItsPeriodAndTheRewardCharacter) {
    LoadSample();
    const auto festival = EpisodeNode(200001);
    const auto symbol = SaveData::MapSymbolList().at(4);
    // The two times are equal, and the start is already enough for the map to count as open. The
    // event still stays hidden until its reward character is owned.
    clock.now = clock.questMapStartAt = ParseDateTimeLeniently(net::wire::Text("2026-12-20 00:00:00"));
    EXPECT_FALSE(festival->IsVisible());
    ASSERT_TRUE(festival->GetRewardCharacter());
    possessions.owned[festival->GetRewardCharacter()->chara_id()] = {1, 1};
    EXPECT_TRUE(festival->IsVisible());
    EXPECT_TRUE(symbol->IsVisible());
    EXPECT_FALSE(festival->IsChallengeable());  // waits for main episode 1
    ClearGroup(1);
    EXPECT_TRUE(festival->IsChallengeable());
    // The end of the period is exclusive for playing. The event remains visible, because
    // visibility goes by when the map was opened and that moment still lies inside the period.
    clock.now = festival->GetQuestEventPeriod()->end_at();
    EXPECT_TRUE(festival->IsVisible());
    EXPECT_FALSE(festival->IsChallengeable());
    // Moving the map's opening to the end of the period puts it outside, and now the symbol
    // disappears although the current time has not changed.
    clock.questMapStartAt = clock.now;
    EXPECT_FALSE(symbol->IsVisible());
}

TEST_F(MasterDerivedSaveDataTest, TheSampleConditionsDecideTheStart) {
    LoadSample();
    EXPECT_EQ(EpisodeNode(3)->GetMaxContinueCount(), 3);
    EXPECT_FALSE(EpisodeNode(4)->IsAllowedFriend());
    EXPECT_EQ(EpisodeNode(4)->GetMaxMemberCount(), 3);
    // The slot only serves as a key: the fake finds its entry by address and reports character
    // 10001, not a friend's. That satisfies episode 4, while the event asks for another character.
    const auto member = Token<SaveParty>();
    possessions.entries[member.get()] = {false, 10001};
    const std::vector<std::shared_ptr<SaveParty>> party{member};
    EXPECT_TRUE(EpisodeNode(4)->CanStartQuest(party));
    EXPECT_FALSE(EpisodeNode(200001)->CanStartQuest(party));  // needs character 10003
}

TEST_F(MasterDerivedSaveDataTest, ARepeatedQuestIdAcrossTablesEndsTheLoad) {
    // The extra side-quest row reuses id 1, which the main quest table also has. Ids must be
    // unique across the quest tables because all quests share one keyed list. The set is installed
    // directly, since LoadSample would insist on a successful load.
    InstallSampleSet({{"quest_sub.csv", SampleText("quest_sub.csv") + "1,100001,1,10,20,200,400,10,0\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), "An item with the same key has already been added. Key: 1 : table = quest");
}

TEST_F(MasterDerivedSaveDataTest, WithoutTheRegistrationTheLoadBuildsNoTree) {
    // Takes back the registration made in SetUp. The load must still succeed, so the master tables
    // can be read without the quest tree being built.
    SeamRegistration<MasterDerivedState>::Set(nullptr);
    LoadSample();
    EXPECT_TRUE(SaveData::QuestList().empty());
}

}  // namespace
