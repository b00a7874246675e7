// Episodes: visibility and unlock state, event periods against the quest map's start, clear limits,
// party conditions and content bundle names.

#include "state/progress/SaveQuestEpisode.h"

#include "QuestTreeRows.h"
#include "content/MasterArchiveScenario.h"
#include "state/SaveItem.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace quest_rows;

// An empty text is allowed and is used for a quest map that has not started yet.
DateTime At(const char* text) { return ParseDateTimeLeniently(net::wire::Text(text)); }

// Without an ownedLevel the player does not own the character at all, which is a different case
// from owning it at a low level.
struct LineCase {
    const char* what;
    int32_t episode;
    std::vector<int32_t> clearedGroups;
    std::optional<int32_t> ownedLevel;  // of character 10001
    bool visible;
    bool challengeable;
};

// Episode, group and quest share one id, and each group is on route 0, so clearing group 1 is the
// same as clearing episode 1.
struct SaveQuestEpisodeLines : QuestTreeTest, testing::WithParamInterface<LineCase> {
    void SetUp() override {
        QuestTreeTest::SetUp();
        Episode(1, 1, 1);
        Episode(2, 1, 2);
        CharaEpisode(100001, 10001, 1, /*unlockEpisode=*/1, /*unlockLevel=*/10);
        for (const int32_t id : {1, 2, 100001}) {
            Group(id, id, 0);
            Quest(id, id);
        }
        SaveQuestTree::Build();
    }
};

TEST_P(SaveQuestEpisodeLines, ShowAndOpenByPreviousEpisodeCharacterAndLevel) {
    for (const int32_t group : GetParam().clearedGroups) ClearGroup(group);
    // The first value is the row id of the owned character and the second its level. 77 has no
    // part in the expected results. Flags and possessions change after Build, so the episode has
    // to work out its state when it is asked.
    if (GetParam().ownedLevel) possessions.owned[10001] = {77, *GetParam().ownedLevel};
    const auto episode = EpisodeNode(GetParam().episode);
    EXPECT_EQ(episode->IsVisible(), GetParam().visible);
    EXPECT_EQ(episode->IsChallengeable(), GetParam().challengeable);
}

// The character episode needs level 10, so level 9 shows it closed and level 10 opens it. Owning
// the character decides whether it is seen, while level and unlock episode decide whether it can
// be entered. A main episode is hidden and closed together until the one before it is cleared.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestEpisodeLines,
    testing::Values(LineCase{"the first main episode is open at once", 1, {}, std::nullopt, true, true},
                    LineCase{"a main episode waits for the previous one", 2, {}, std::nullopt, false, false},
                    LineCase{"a main episode opens after the previous one", 2, {1}, std::nullopt, true, true},
                    LineCase{"a character episode needs the character", 100001, {1}, std::nullopt, false, false},
                    LineCase{"a character below the unlock level sees but cannot enter", 100001, {1}, 9, true, false},
                    LineCase{"a character at the unlock level enters", 100001, {1}, 10, true, true},
                    LineCase{"a character episode waits for its unlock episode", 100001, {}, 10, true, false}),
    testing_support::NameFromWhat{});

// Visibility follows questMapStartAt, and the chance to enter also depends on now, so the two
// columns can give different answers for one period.
struct PeriodCase {
    const char* what;
    const char* questMapStartAt;
    const char* now;
    int32_t clearedCnt;
    bool visible;
    bool challengeable;
};

// The episode has no groups or quests, which leaves the period and the clear limit as the
// conditions that vary from row to row.
struct SaveQuestEpisodePeriods : QuestTreeTest, testing::WithParamInterface<PeriodCase> {
    void SetUp() override {
        QuestTreeTest::SetUp();
        Period(1, "2026-12-01 15:00:00", "2027-01-15 15:00:00");
        EventEpisode(200001, 1, 1, /*limit=*/3);
        SaveQuestTree::Build();
    }
};

TEST_P(SaveQuestEpisodePeriods, ShowAtTheMapsStartAndOpenAtTheLiveClock) {
    clock.questMapStartAt = At(GetParam().questMapStartAt);
    clock.now = At(GetParam().now);
    const auto episode = EpisodeNode(200001);
    episode->cleared_cnt = GetParam().clearedCnt;
    EXPECT_EQ(episode->IsVisible(), GetParam().visible);
    EXPECT_EQ(episode->IsChallengeable(), GetParam().challengeable);
}

// A period includes its start and excludes its end. In the fourth row the map started at 14:59:59,
// one second inside, so the episode is still listed, but the clock has reached 15:00:00 and it can
// no longer be entered. With a limit of 3, two clears leave it open and the third closes it
// without hiding it.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestEpisodePeriods,
    testing::Values(
        PeriodCase{"before the quest map has started nothing shows", "", "2026-12-10 00:00:00", 0, false, false},
        PeriodCase{"the start is inside", "2026-12-01 15:00:00", "2026-12-01 15:00:00", 0, true, true},
        PeriodCase{"the end is outside", "2027-01-15 15:00:00", "2027-01-15 15:00:00", 0, false, false},
        PeriodCase{"a period that ends while the map is open", "2027-01-15 14:59:59", "2027-01-15 15:00:00", 0, true,
                   false},
        PeriodCase{"under the clear limit", "2026-12-10 00:00:00", "2026-12-10 00:00:00", 2, true, true},
        PeriodCase{"at the clear limit", "2026-12-10 00:00:00", "2026-12-10 00:00:00", 3, true, false}),
    testing_support::NameFromWhat{});

using SaveQuestEpisodeTest = QuestTreeTest;

TEST_F(SaveQuestEpisodeTest, EventEpisodesWithoutAPeriodStayVisibleAndARewardCharacterHidesUntilOwned) {
    Period(2, "2026-12-01 00:00:00", "2027-01-01 00:00:00");
    RewardCharacter(2, 10003);
    // Period id 0 marks an event without a period, which needs no row in the period table.
    EventEpisode(200001, 0, 1);
    EventEpisode(200002, 2, 1);
    SaveQuestTree::Build();
    // This time lies inside period 2, so the missing reward character is the one thing that hides
    // episode 200002.
    clock.questMapStartAt = At("2026-12-02 00:00:00");
    EXPECT_TRUE(EpisodeNode(200001)->IsVisible());
    EXPECT_FALSE(EpisodeNode(200002)->IsVisible());
    possessions.owned[10003] = {5, 1};
    EXPECT_TRUE(EpisodeNode(200002)->IsVisible());
}

TEST_F(SaveQuestEpisodeTest, APeriodMissingFromItsTableIsNeverOpen) {
    // Period 9 has no row. That differs from id 0: the episode counts as closed and not as
    // unlimited, and its event type falls back to NotEvent.
    EventEpisode(200001, 9, 1);
    SaveQuestTree::Build();
    clock.questMapStartAt = At("2026-12-02 00:00:00");
    EXPECT_EQ(EpisodeNode(200001)->GetQuestEventPeriod(), nullptr);
    EXPECT_EQ(EpisodeNode(200001)->GetEventType(), QuestEventType::NotEvent);
    EXPECT_FALSE(EpisodeNode(200001)->IsVisible());
}

// The number left is the limit minus the clears, without stopping at 0: 3 - 4 gives -1. An episode
// without a limit has 0 as its limit and gives 0 - 2 = -2, although it is not over any limit. A
// caller that shows the number must therefore ask HasLimitCnt first.
TEST_F(SaveQuestEpisodeTest, TheLimitLeftHasNoLowerBound) {
    EventEpisode(200001, 0, 1, /*limit=*/3);
    EventEpisode(200002, 0, 2);
    SaveQuestTree::Build();
    const auto limited = EpisodeNode(200001);
    limited->cleared_cnt = 3;
    EXPECT_EQ(limited->GetLimitCntLeft(), 0);
    EXPECT_TRUE(limited->IsOverLimitCnt());
    limited->cleared_cnt = 4;
    EXPECT_EQ(limited->GetLimitCntLeft(), -1);
    const auto unlimited = EpisodeNode(200002);
    unlimited->cleared_cnt = 2;
    EXPECT_FALSE(unlimited->HasLimitCnt());
    EXPECT_FALSE(unlimited->IsOverLimitCnt());
    EXPECT_EQ(unlimited->GetLimitCntLeft(), -2);
}

// Without the item the episode cannot be entered. The item is added after Build, so the item list
// is read at the time of the call.
TEST_F(SaveQuestEpisodeTest, AnUnlockItemMustBeHeld) {
    EventEpisode(200001, 0, 1);
    Group(200001, 200001, 0);
    EventQuest(200001, 200001, 4, 2);
    SaveQuestTree::Build();
    const auto episode = EpisodeNode(200001);
    EXPECT_FALSE(episode->MeetsUnlockItemCondition());
    EXPECT_FALSE(episode->IsChallengeable());
    auto item = std::make_shared<SaveItem>();
    item->ItemId = 4;
    item->Number = 1;
    SaveData::ItemList().push_back(item);
    EXPECT_TRUE(episode->MeetsUnlockItemCondition());
    EXPECT_TRUE(episode->IsChallengeable());
}

// Episode 1 has condition group 0, which matches no rows and gives the defaults: unlimited
// continues, a friend allowed and four members.
TEST_F(SaveQuestEpisodeTest, ConditionsGiveContinuesFriendAndMemberCountWithTheirDefaults) {
    Episode(1, 1, 1, 1, /*conditionGroup=*/0);
    Episode(2, 1, 2, 1, /*conditionGroup=*/7);
    Condition(7, MasterQuestCondition::TYPE_CONTINUE, 3);
    Condition(7, MasterQuestCondition::TYPE_FRIEND, MasterQuestCondition::VALUE_FRINED_UNREQUIRED);
    Condition(7, MasterQuestCondition::TYPE_CHARA_COUNT, 2);
    // A condition type may appear in several rows of one group. The banned characters are
    // collected from all of them, in table order.
    Condition(7, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE, 10005);
    Condition(7, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE, 10006);
    SaveQuestTree::Build();
    EXPECT_EQ(EpisodeNode(1)->GetMaxContinueCount(), SaveQuestEpisode::LIMITLESS_CONTINUE_COUNT);
    EXPECT_TRUE(EpisodeNode(1)->IsAllowedFriend());
    EXPECT_EQ(EpisodeNode(1)->GetMaxMemberCount(), 4);
    EXPECT_EQ(EpisodeNode(2)->GetMaxContinueCount(), 3);
    EXPECT_FALSE(EpisodeNode(2)->IsAllowedFriend());
    EXPECT_EQ(EpisodeNode(2)->GetMaxMemberCount(), 2);
    EXPECT_EQ(EpisodeNode(2)->GetBannedCharaIds(), (std::vector<int32_t>{10005, 10006}));
}

// A charaId of 0 stands for a slot without a character.
struct Entry {
    bool isFriend;
    int32_t charaId;
};

struct PartyCase {
    const char* what;
    int32_t episode;
    std::vector<Entry> entries;
    bool canStart;
};

// Episode 1 has no conditions; episode 2 bans 10005, needs 10003 and takes at most 3 own members.
struct SaveQuestEpisodeParty : QuestTreeTest, testing::WithParamInterface<PartyCase> {
    // Condition group 5 belongs to episode 2 alone, so episode 1 shows the default limit of four
    // own members.
    void SetUp() override {
        QuestTreeTest::SetUp();
        Episode(1, 1, 1);
        Episode(2, 1, 2, 1, 5);
        Condition(5, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE, 10005);
        Condition(5, MasterQuestCondition::TYPE_MYSELF_CHARA_INCLUDE, 10003);
        Condition(5, MasterQuestCondition::TYPE_CHARA_COUNT, 3);
        SaveQuestTree::Build();
    }
};

TEST_P(SaveQuestEpisodeParty, ChecksOnlyTheOwnEntries) {
    std::vector<std::shared_ptr<SaveParty>> party;
    for (const Entry& entry : GetParam().entries) {
        // Each entry is a token with its own address, which the fake possessions use as the key.
        // The party vector keeps the tokens alive through the check, so no address is used twice.
        party.push_back(Token<SaveParty>());
        possessions.entries[party.back().get()] = {entry.isFriend, entry.charaId};
    }
    // A null entry ends every party. It has to be skipped before the possessions are asked, since
    // they take a reference, and it must not count as a member: four own members plus this one are
    // still allowed.
    party.push_back(nullptr);
    EXPECT_EQ(EpisodeNode(GetParam().episode)->CanStartQuest(party), GetParam().canStart);
}

// Count, ban and requirement look at own entries. For episode 2, three own members and a friend
// pass the limit of 3, while four own members fail it. In the same way a friend's 10005 does not
// break the ban, and a friend's 10003 does not meet the requirement.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestEpisodeParty,
    testing::Values(
        PartyCase{"four own members by default", 1, {{false, 1}, {false, 2}, {false, 3}, {false, 4}}, true},
        PartyCase{"a fifth own member is too many", 1, {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 6}},
                  false},
        PartyCase{"a fifth entry without a character does not count", 1,
                  {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 0}}, true},
        PartyCase{"a banned own member", 2, {{false, 10003}, {false, 10005}}, false},
        PartyCase{"a banned character of the support friend", 2, {{false, 10003}, {true, 10005}}, true},
        PartyCase{"the required character missing", 2, {{false, 10001}}, false},
        PartyCase{"the required character only with the friend", 2, {{false, 10001}, {true, 10003}}, false},
        PartyCase{"more own members than the condition allows", 2,
                  {{false, 10003}, {false, 1}, {false, 2}, {false, 4}}, false},
        PartyCase{"friend members are not counted", 2, {{false, 10003}, {false, 1}, {false, 2}, {true, 4}}, true}),
    testing_support::NameFromWhat{});

struct PackCase {
    const char* what;
    int32_t episode;
    const char* directory;
    const char* fileName;
};

struct SaveQuestEpisodePacks : QuestTreeTest, testing::WithParamInterface<PackCase> {
    void SetUp() override {
        QuestTreeTest::SetUp();
        // Episodes 9, 3 and 5 share section and chapter and are added out of id order, so
        // numbering by id and numbering by table order give different names.
        Episode(9, 1, 2, 7);
        Episode(3, 1, 2, 7);
        Episode(5, 1, 2, 7);
        Episode(6, 1, 3, 12);
        CharaEpisode(100001, 123, 1);
        EventEpisode(200001, 1, 4);
        SaveQuestTree::Build();
    }
};

TEST_P(SaveQuestEpisodePacks, NameTheEpisodesBundle) {
    const auto episode = EpisodeNode(GetParam().episode);
    EXPECT_EQ(episode->ToPackDirectoryName(), GetParam().directory);
    EXPECT_EQ(episode->ToPackFileName(), GetParam().fileName);
}

// The episode number is the place within its chapter in table order: 9 becomes ep01, 3 would be
// ep02 and 5 becomes ep03. Episode 6 starts again at ep01 because it is in another chapter.
// Numbers are padded with zeros, so character 123 gives c00123. The event name comes from the
// period id alone, as period 1 has no row here.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveQuestEpisodePacks,
    testing::Values(PackCase{"the third main episode by table order", 5, "Download/EpisodeMain", "Pack_sc01_ch02_ep03_sym007"},
                    PackCase{"the first main episode by table order", 9, "Download/EpisodeMain", "Pack_sc01_ch02_ep01_sym007"},
                    PackCase{"another chapter counts apart", 6, "Download/EpisodeMain", "Pack_sc01_ch03_ep01_sym012"},
                    PackCase{"a character episode", 100001, "Download/EpisodeCharacter", "Pack_c00123_ch01_ep01_sym001"},
                    PackCase{"an event episode", 200001, "Download/EpisodeEvent", "Pack_ev00001_ch04_ep01_sym001"}),
    testing_support::NameFromWhat{});

// Id 0 belongs to no episode type, so both bundle names are empty. It shares section and chapter
// with episode 1 but must not become its predecessor, or episode 1 would wait for an episode
// outside the main line.
TEST_F(SaveQuestEpisodeTest, AnEpisodeOfNoKnownTypeHasNoBundleNorLine) {
    Episode(0, 1, 1);
    Episode(1, 1, 1);
    SaveQuestTree::Build();
    EXPECT_EQ(EpisodeNode(0)->ToPackDirectoryName(), "");
    EXPECT_EQ(EpisodeNode(0)->ToPackFileName(), "");
    EXPECT_EQ(EpisodeNode(0)->prevQuestEpisode.lock(), nullptr);
    EXPECT_EQ(EpisodeNode(1)->prevQuestEpisode.lock(), nullptr);
}

// Episode 1 has no group on route 0, so clearing its side group leaves it uncleared. Episode 2 has
// both kinds and becomes cleared with group 20, not with side group 21.
TEST_F(SaveQuestEpisodeTest, ClearedByItsMainRouteGroupOnly) {
    Episode(1, 1, 1);
    Group(11, 1, 1);
    Quest(11, 11);
    Episode(2, 1, 2);
    Group(21, 2, 1);
    Group(20, 2, 0);
    Quest(20, 20);
    Quest(21, 21);
    SaveQuestTree::Build();
    ClearGroup(11);
    ClearGroup(21);
    EXPECT_FALSE(EpisodeNode(1)->IsCleared());
    EXPECT_FALSE(EpisodeNode(2)->IsCleared());
    ClearGroup(20);
    EXPECT_TRUE(EpisodeNode(2)->IsCleared());
}

// Section and chapter come before the id: episode 9 has the highest main id but lies in section 1.
// Episodes 7 and 3 tie at section 2, chapter 1, and the higher id wins. The character episode
// takes no part, even with chapter 9.
TEST_F(SaveQuestEpisodeTest, TheFinalMainEpisodeIsTheLastBySectionChapterAndId) {
    Episode(7, 2, 1);
    Episode(3, 2, 1);
    Episode(9, 1, 5);
    CharaEpisode(100001, 1, 9);
    SaveQuestTree::Build();
    EXPECT_TRUE(EpisodeNode(7)->IsFinalEpisodeInMainQuest());
    EXPECT_FALSE(EpisodeNode(3)->IsFinalEpisodeInMainQuest());
    EXPECT_FALSE(EpisodeNode(100001)->IsFinalEpisodeInMainQuest());
}

// Route 1 has groups 11 and 12, route 2 has group 21. At first both routes are open for one group,
// so 11 and 21 tie and both count as latest.
TEST_F(SaveQuestEpisodeTest, TheLatestMainQuestEndsALongestOpenRoute) {
    Episode(1, 1, 1);
    Group(10, 1, 0);
    Group(11, 1, 1);
    Group(12, 1, 1);
    Group(21, 1, 2);
    for (const int32_t group : {10, 11, 12, 21}) Quest(group, group);
    SaveQuestTree::Build();
    EXPECT_FALSE(EpisodeNode(1)->IsLatestMainQuest(12));  // 12 waits for 11
    EXPECT_TRUE(EpisodeNode(1)->IsLatestMainQuest(11));
    EXPECT_TRUE(EpisodeNode(1)->IsLatestMainQuest(21));
    // Clearing 11 opens 12 and makes route 1 two groups long. That is longer than route 2, so 21
    // stops being a latest quest although it is still uncleared.
    ClearGroup(11);
    EXPECT_TRUE(EpisodeNode(1)->IsLatestMainQuest(12));
    EXPECT_FALSE(EpisodeNode(1)->IsLatestMainQuest(21));
}

TEST_F(SaveQuestEpisodeTest, ArchivedWhenAnArchivedGroupOfItsOwnIsCleared) {
    Episode(1, 1, 1);
    Episode(2, 1, 2);
    Group(10, 1, 0);
    Group(20, 2, 0);
    Quest(10, 10);
    Quest(20, 20);
    // The archive row names group 20, so clearing group 10 does not archive episode 1. Being
    // listed is not enough for episode 2 either: its group must also be cleared.
    MasterData::archiveScenario().push_back(std::make_shared<MasterArchiveScenario>(1, 20));
    SaveQuestTree::Build();
    ClearGroup(10);
    EXPECT_FALSE(EpisodeNode(1)->IsArchived());
    EXPECT_FALSE(EpisodeNode(2)->IsArchived());
    ClearGroup(20);
    EXPECT_TRUE(EpisodeNode(2)->IsArchived());
}

// A character that is not owned gives 0, and so does an episode without a character. Once owned,
// the priority is the first value, 42, and not the level 3.
TEST_F(SaveQuestEpisodeTest, ThePriorityIsTheRowIdOfTheOwnedCharacter) {
    CharaEpisode(100001, 10001, 1);
    Episode(1, 1, 1);
    SaveQuestTree::Build();
    EXPECT_EQ(EpisodeNode(100001)->GetCharaPriority(), 0);
    possessions.owned[10001] = {42, 3};
    EXPECT_EQ(EpisodeNode(100001)->GetCharaPriority(), 42);
    EXPECT_EQ(EpisodeNode(1)->GetCharaPriority(), 0);
}

}  // namespace
