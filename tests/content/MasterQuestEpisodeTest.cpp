// Quest rows: the kind that follows from an id and the links between episodes, groups and symbols.

#include "content/MasterQuestEpisode.h"

#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestSubEpisode.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Checks how quest rows take their kind from their id, and how a row finds its parent through the
// MasterData tables. Three small builders fix the cells that no test looks at, so a case names
// just the ids that matter. The kind tests use rows on their own; the link tests first fill the
// static tables and then walk from a quest to its group, episode and map symbol. Those tables
// outlive a test, so the link fixture empties them before and after.
std::shared_ptr<const MasterQuestEpisode> Episode(int32_t id, int32_t mapSymbolId) {
    return std::make_shared<const MasterQuestEpisode>(id, 1, 1, mapSymbolId, 0, "title", 0);
}
std::shared_ptr<const MasterQuestGroup> Group(int32_t id, int32_t episodeId, int32_t battleBg = 1) {
    return std::make_shared<const MasterQuestGroup>(id, episodeId, 0, "route", battleBg, 1, RouteUnlockType::None);
}
std::shared_ptr<const MasterQuest> Quest(int32_t id, int32_t groupId) {
    return std::make_shared<const MasterQuest>(id, groupId, Difficulty::Normal, 5, 0, 0, 0, 1, 0);
}

struct EpisodeKindCase {
    const char* what;
    int32_t id;
    QuestType kind;
};

class MasterQuestEpisodeKind : public testing::TestWithParam<EpisodeKindCase> {};

TEST_P(MasterQuestEpisodeKind, FollowsFromTheIdForEpisodesGroupsAndQuests) {
    const int32_t id = GetParam().id;
    EXPECT_EQ(Episode(id, 1)->QuestType(), GetParam().kind);
    EXPECT_EQ(Group(id, 1)->QuestType(), GetParam().kind);
    EXPECT_EQ(Quest(id, 1)->QuestType(), GetParam().kind);
    // The other id cells hold 10001, which lies in the Main range, so a kind taken from one of
    // them would fail the Chara, Event and Unknown cases.
    const MasterQuestSubEpisode sub(id, 10001, 1, 1, 0, "t", 0, 10001, 0, 0);
    EXPECT_EQ(sub.QuestType(), GetParam().kind);
}

// The ranges meet without a gap: 1 to 100000 is Main, 100001 to 200000 is Chara, and 200001 begins
// Event. Zero and negative ids lie below all of them and give Unknown.
INSTANTIATE_TEST_SUITE_P(Edges, MasterQuestEpisodeKind,
                         testing::Values(EpisodeKindCase{"Zero", 0, QuestType::Unknown},
                                         EpisodeKindCase{"FirstMain", 1, QuestType::Main},
                                         EpisodeKindCase{"LastMain", 100000, QuestType::Main},
                                         EpisodeKindCase{"FirstChara", 100001, QuestType::Chara},
                                         EpisodeKindCase{"LastChara", 200000, QuestType::Chara},
                                         EpisodeKindCase{"FirstEvent", 200001, QuestType::Event},
                                         EpisodeKindCase{"Negative", -5, QuestType::Unknown}),
                         testing_support::NameFromWhat());

struct MasterQuestLinks : testing::Test {
    void SetUp() override { MasterData::Reset(); }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterQuestLinks, LeadFromAQuestToItsGroupEpisodeAndSymbol) {
    MasterData::mapSymbol() = {std::make_shared<const MasterMapSymbol>(1, "森", 0, 0),
                               std::make_shared<const MasterMapSymbol>(2, "港", 0, 0)};
    MasterData::questEpisode() = {Episode(1, 1), Episode(2, 2)};
    MasterData::questGroup() = {Group(1, 1), Group(2, 2)};
    // Quest 3 belongs to group 2 and no table has a row 3, so a lookup by the quest's own id would
    // throw instead of passing by chance.
    const auto quest = Quest(3, 2);

    const MasterQuestGroup& group = quest->MasterQuestGroup();
    EXPECT_EQ(group.id(), 2);
    EXPECT_EQ(group.MasterQuestEpisode().id(), 2);
    EXPECT_EQ(group.MasterQuestEpisode().MasterMapSymbol().name(), "港");
}

TEST_F(MasterQuestLinks, FailWhenTheRowIsMissingOrRepeated) {
    MasterData::mapSymbol() = {std::make_shared<const MasterMapSymbol>(1, "森", 0, 0),
                               std::make_shared<const MasterMapSymbol>(1, "森", 0, 0)};
    MasterData::questEpisode() = {Episode(1, 1)};
    // Symbol 1 is in the table twice, and that fails just as no match does: a link needs exactly
    // one row.
    EXPECT_THROW((void)Episode(5, 1)->MasterMapSymbol(), std::runtime_error);
    EXPECT_THROW((void)Group(1, 7)->MasterQuestEpisode(), std::runtime_error);
    // The group table was emptied by SetUp and not filled here, so even group 1 is not found.
    EXPECT_THROW((void)Quest(1, 1)->MasterQuestGroup(), std::runtime_error);
}

TEST(MasterQuestGroup, HasABattleOnlyWithABackground) {
    // Both 0 and -1 mean no background, so the check has to be for a positive number and not for a
    // non-zero one.
    EXPECT_FALSE(Group(1, 1, 0)->HasBattle());
    EXPECT_FALSE(Group(1, 1, -1)->HasBattle());
    EXPECT_TRUE(Group(1, 1, 1)->HasBattle());
}

}  // namespace
