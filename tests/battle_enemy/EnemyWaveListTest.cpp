// The wave list the creator builds when first enabled: which placements take part, the mimic test,
// skipped labels and gimmick ids, the placement of ungrouped drops, and a resumed battle.

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/rules/BattleRandom.h"
#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"
#include "support/ScriptedRandomSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The quest id shared by the battle record and most sample rows. Rows filed under 99 are there to
// show where a matching label alone is not enough.
constexpr int32_t WaveListQuest = 7;

// The type decides how the creator treats an entry. In these tests 1 needs a known label, 6 is a
// box and 7 a rare monster that both depend on a gimmick, while 3 and 9 stay in the list without a
// known label. Fields not set here keep their defaults.
StagePlacements WaveListPlacement(int32_t id, int32_t type, std::string label, int32_t group = 1) {
    StagePlacements placement;
    placement.id = id;
    placement.creation_type = type;
    placement.label = std::move(label);
    placement.wave_group = group;
    return placement;
}

// The label ties a row to the placements that name it, and rewardGroup ties it to the stage
// rewards with the same group number. 0 means no group.
TemporaryMonsterBase WaveListRow(int32_t id, int32_t questId, std::string label, int32_t rewardGroup = 0) {
    TemporaryMonsterBase row;
    row.id = id;
    row.quest_id = questId;
    row.label = std::move(label);
    row.resource_id = "m00001";
    row.reward_group_no = rewardGroup;
    return row;
}

// Gimmicks and granted rewards are reward ids held as text, which lets a row include an id that is
// not a number. The count in logs is exact, so a missing warning fails a case just as an extra one
// does.
struct WaveListCase {
    const char* name;
    std::vector<StagePlacements> placements;
    std::vector<std::string> gimmicks;
    std::vector<std::string> granted;
    /// The placement ids of the list, and for each whether it is a mimic.
    std::vector<int32_t> ids;
    std::vector<bool> mimics;
    int logs = 0;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const WaveListCase& c, std::ostream* out) { *out << c.name; }

class EnemyWaveListBase : public testing::Test {
protected:
    // The record, the rewards and the random source are reached through static calls and outlive a
    // single test, so they are reset here and again in TearDown.
    void SetUp() override {
        TemporaryData::Reset();
        BattleRandom::Reset();
        TemporaryBattleData& record = TemporaryData::BattleData();
        record.SetRawQuestId(WaveListQuest);
        record.monsterBaseList = {WaveListRow(1, WaveListQuest, "walker"), WaveListRow(2, WaveListQuest, "rare", 40),
                                  WaveListRow(3, WaveListQuest, "box", 50), WaveListRow(4, 99, "elsewhere", 50)};
        // Rewards 10 and 11 carry group 40, 20 and 21 group 50; 30 is an ungrouped bag, 31 a potion.
        auto& rewards = TemporaryData::QuestData().StageReward;
        using net::wire::PresentType;
        // The first entry spells out std::tuple and so fixes the element type; the braced entries
        // after it convert to that type.
        for (auto [id, group, type, rewardId] : {std::tuple{10, 40, PresentType::Item, 1}, {11, 40, PresentType::Item, 1},
                                                 {20, 50, PresentType::Material, 5}, {21, 50, PresentType::Material, 5},
                                                 {30, 0, PresentType::Material, 6}, {31, 0, PresentType::Item, 3}})
            rewards.push_back(std::make_shared<MasterQuestReward>(id, WaveListQuest, group, type, rewardId, 1, 0, 1));
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed. Other log levels are dropped without being counted.
        engine::SetLogSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Warning) ++warnings;
        });
    }
    void TearDown() override {
        engine::SetLogSink({});
        BattleRandom::Reset();
        TemporaryData::Reset();
    }
    // Adding the component is enough to build the list, with no frame stepped. Placements,
    // gimmicks, drops and any scripted random source must therefore be in place before this call.
    void Enable() { test.Create(EnemiesBehaviour::ObjectName).AddComponent<EnemyWaveCreator>(); }
    // Ids come back in list order, so comparing them checks the order of the waves as well as
    // which ones are present.
    static std::vector<int32_t> WaveIds() {
        std::vector<int32_t> ids;
        for (const auto& wave : TemporaryData::BattleData().m_Waves) ids.push_back(wave.m_Data.id);
        return ids;
    }

    testing_support::TestRuntime test;
    int warnings = 0;
};

class EnemyWaveList : public EnemyWaveListBase, public testing::WithParamInterface<WaveListCase> {};

TEST_P(EnemyWaveList, TakesThePlacementsThatPlay) {
    const WaveListCase& c = GetParam();
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.stagePlacementList = c.placements;
    record.GimmickIdList = c.gimmicks;
    record.QuestRewardIdList() = c.granted;
    Enable();
    EXPECT_EQ(WaveIds(), c.ids);
    std::vector<bool> mimics;
    for (const auto& wave : record.m_Waves) mimics.push_back(wave.IsMimmick);
    EXPECT_EQ(mimics, c.mimics);
    EXPECT_EQ(warnings, c.logs);
}

// A box or rare monster needs a gimmick whose reward has its row's group. "rare" has group 40, so
// gimmick 11 keeps it, while 20 (group 50) and 30 (no group) do not. A box whose gimmicks are
// present but not granted stays as a mimic: with gimmicks 20 and 21, granting 21 gives a real box
// and granting 10 a mimic. An unknown label drops the type 1 entry with one warning but leaves the
// type 3 entry alone. The bad id "2x" costs one warning and 20 still counts.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnemyWaveList,
    testing::Values(
        WaveListCase{"rare_with_its_gimmick", {WaveListPlacement(1, 7, "rare")}, {"20", "11"}, {}, {1}, {false}},
        WaveListCase{"rare_without_its_gimmick", {WaveListPlacement(1, 7, "rare")}, {"20", "30"}, {"10"}, {}, {}},
        WaveListCase{"box_one_gimmick_granted", {WaveListPlacement(1, 6, "box")}, {"20", "21"}, {"21"}, {1}, {false}},
        WaveListCase{"box_no_gimmick_granted_is_a_mimic", {WaveListPlacement(1, 6, "box")}, {"20", "21"}, {"10"}, {1}, {true}},
        WaveListCase{"box_without_its_gimmick", {WaveListPlacement(1, 6, "box")}, {"10"}, {"10"}, {}, {}},
        WaveListCase{"unknown_label_skipped_others_kept",
                     {WaveListPlacement(1, 1, "nobody"), WaveListPlacement(2, 1, "walker"), WaveListPlacement(3, 3, "nobody"),
                      WaveListPlacement(4, 2, "walker"), WaveListPlacement(5, 9, "")},
                     {}, {}, {2, 3, 4, 5}, {false, false, false, false}, 1},
        WaveListCase{"gimmick_id_not_a_number_skipped", {WaveListPlacement(1, 6, "box")}, {"2x", "20"}, {}, {1}, {true}, 1},
        // A row of another quest passes the label test but has no row of the battle's quest.
        WaveListCase{"row_of_another_quest",
                     {WaveListPlacement(1, 6, "elsewhere"), WaveListPlacement(2, 1, "elsewhere")},
                     {"20"}, {}, {2}, {false}, 1}),
    [](const testing::TestParamInfo<WaveListCase>& info) { return std::string(info.param.name); });

class EnemyWaveListDrops : public EnemyWaveListBase {
protected:
    // The order matters, as the tests compare by position: 10 belongs to group 40, 30 is the
    // ungrouped bag, 31 the potion, and 0 matches none of the stage rewards.
    void Drops() {
        auto& drops = TemporaryData::BattleData().DropItemList;
        for (int32_t id : {10, 30, 31, 0}) drops.push_back(std::make_shared<TemporaryDropItem>(id));
    }
    // Gives the placement id of each drop in list order, where 0 means that no placement was
    // assigned.
    static std::vector<int32_t> Placed() {
        std::vector<int32_t> placed;
        for (const auto& drop : TemporaryData::BattleData().DropItemList) placed.push_back(drop->PlacementIdAtNoSet());
        return placed;
    }
};

TEST_F(EnemyWaveListDrops, UngroupedDropsGoToOrdinaryPlacementsNeverPotionsOrGroupedOnes) {
    TemporaryData::BattleData().stagePlacementList = {WaveListPlacement(5, 1, "walker"), WaveListPlacement(6, 7, "rare"),
                                                      WaveListPlacement(8, 1, "walker")};
    Drops();
    testing_support::ScriptedRandomSource random;
    // Each call scripts a range and its result. The candidates are placements 5 and 8, hence the
    // range 0 to 2 with the end excluded. Index 1 sends drop 30 to placement 8, then index 0 sends
    // drop 0 to placement 5.
    random.Int(0, 2, 1).Int(0, 2, 0);
    BattleRandom::Use(&random);
    Enable();
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 8, 0, 5})) << "grouped 10 and potion 31 keep 0; 30 and 0 drawn";
}

// Gimmick 20 keeps the box in the wave list, but a box is no target for ungrouped drops. With no
// candidates left, even 30 and 0 stay unplaced.
TEST_F(EnemyWaveListDrops, WithoutOrdinaryPlacementsEveryDropKeepsZero) {
    TemporaryData::BattleData().stagePlacementList = {WaveListPlacement(6, 6, "box")};
    TemporaryData::BattleData().GimmickIdList = {"20"};
    Drops();
    Enable();
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 0, 0, 0}));
}

struct WaveResumeCase {
    const char* name;
    bool backupLoad;
    bool battleStart;
    std::vector<int32_t> ids;
};
void PrintTo(const WaveResumeCase& c, std::ostream* out) { *out << c.name; }

class EnemyWaveListResume : public EnemyWaveListDrops, public testing::WithParamInterface<WaveResumeCase> {};

// The restored list holds placement 8 alone, as if 5 had already been released. Drops are drawn
// from the record's placements and not from the remaining waves, so 5 can still be chosen when the
// kept list is just {8}.
TEST_P(EnemyWaveListResume, KeepsTheRestoredListOnlyAfterTheStartAndDrawsTheDropsAgain) {
    const WaveResumeCase& c = GetParam();
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.stagePlacementList = {WaveListPlacement(5, 1, "walker", 1), WaveListPlacement(8, 1, "walker", 2)};
    record.m_Waves = {{false, WaveListPlacement(8, 1, "walker", 2)}};
    record.SetBackupLoad(c.backupLoad);
    record.SetIsBattleStart(c.battleStart);
    Drops();
    // Drop 30 starts with a stored placement of 8. The script draws index 0 for it, so the
    // expected 5 proves that the stored value is overwritten.
    record.DropItemList[1]->SetPlacementIdAtNoSet(8);
    testing_support::ScriptedRandomSource random;
    random.Int(0, 2, 0).Int(0, 2, 1);
    BattleRandom::Use(&random);
    Enable();
    EXPECT_EQ(WaveIds(), c.ids);
    EXPECT_EQ(Placed(), (std::vector<int32_t>{0, 5, 0, 8}));
}

// Both flags must be set for the restored list to survive. With either one false the list is
// rebuilt as {5, 8}, replacing the restored entry rather than adding to it.
INSTANTIATE_TEST_SUITE_P(Rows, EnemyWaveListResume,
                         testing::Values(WaveResumeCase{"resumed_after_the_start", true, true, {8}},
                                         WaveResumeCase{"resumed_before_the_start", true, false, {5, 8}},
                                         WaveResumeCase{"fresh", false, true, {5, 8}}),
                         [](const testing::TestParamInfo<WaveResumeCase>& info) { return std::string(info.param.name); });

struct WaveRuleCase {
    const char* name;
    std::vector<StagePlacements> group;
    EnemyWaveCreator::PrePerformanceType pre;
    std::string music;
};
void PrintTo(const WaveRuleCase& c, std::ostream* out) { *out << c.name; }

// Builds on an ordinary walker and varies just the two fields that the group rules read.
StagePlacements WaveRulePlacement(int32_t pre, std::string music) {
    StagePlacements placement = WaveListPlacement(1, 1, "walker");
    placement.pre_performance = pre;
    placement.bgm_switch = std::move(music);
    return placement;
}

class EnemyWaveGroupRules : public testing::TestWithParam<WaveRuleCase> {};

// Both rules are static and work on the group passed in, so no runtime or battle record is set up.
TEST_P(EnemyWaveGroupRules, TakeTheFirstEntryThatHasOne) {
    std::vector<EnemyWaveCreator::MonsterWave> group;
    for (const StagePlacements& placement : GetParam().group) group.push_back({false, placement});
    EXPECT_EQ(EnemyWaveCreator::GetPrePerformanceType(group), GetParam().pre);
    EXPECT_EQ(EnemyWaveCreator::GetBgmSwitch(group), GetParam().music);
}

using Pre = EnemyWaveCreator::PrePerformanceType;
// The first nonzero pre-performance settles the matter, even when it is not a valid one: 2
// followed by 1 gives None, not Warning. Zeros and empty music names are passed over, and an empty
// group gives None and no music.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnemyWaveGroupRules,
    testing::Values(WaveRuleCase{"empty", {}, Pre::None, ""},
                    WaveRuleCase{"second_entry", {WaveRulePlacement(0, ""), WaveRulePlacement(1, "bgm030")}, Pre::Warning, "bgm030"},
                    WaveRuleCase{"first_of_two", {WaveRulePlacement(1, "bgm031"), WaveRulePlacement(0, "bgm030")}, Pre::Warning, "bgm031"},
                    // Values other than 1 would hold the group for ever.
                    WaveRuleCase{"two_is_none", {WaveRulePlacement(2, ""), WaveRulePlacement(1, "")}, Pre::None, ""},
                    WaveRuleCase{"negative_is_none", {WaveRulePlacement(-1, "")}, Pre::None, ""}),
    [](const testing::TestParamInfo<WaveRuleCase>& info) { return std::string(info.param.name); });

// Leftward movement is negative, so action 3 at speed 40 gives -40. For speed 0 a negated zero
// would also pass, since -0.0f equals 0.0f.
TEST(EnemyWaveSpeed, StandsForActions18And1AndElseWalksLeftAtTheMoveSpeed) {
    for (auto [action, speed, expected] : {std::tuple{18, 40, 0.0f}, {1, 40, 0.0f}, {3, 40, -40.0f}, {0, 0, 0.0f}}) {
        StagePlacements placement;
        placement.action_id = action;
        placement.move_speed = speed;
        EXPECT_EQ(EnemyWaveCreator::GetWaveSpeed({false, placement}), expected) << "action " << action;
    }
}

TEST(EnemyWaveStatusId, IsTheRowOfTheBattlesQuestForMonsterTypesOnly) {
    TemporaryData::Reset();
    TemporaryData::BattleData().SetRawQuestId(WaveListQuest);
    // The row of quest 99 comes first with the same label, so a lookup by label alone would return
    // 4 instead of 9. Types 3 and 0 give 0 although their label has a row.
    TemporaryData::BattleData().monsterBaseList = {WaveListRow(4, 99, "walker"), WaveListRow(9, WaveListQuest, "walker")};
    for (auto [type, expected] : {std::pair{1, 9}, {2, 9}, {6, 9}, {7, 9}, {3, 0}, {0, 0}})
        EXPECT_EQ(EnemyWaveCreator::StatusId({false, WaveListPlacement(1, type, "walker")}), expected) << "type " << type;
    EXPECT_EQ(EnemyWaveCreator::StatusId({false, WaveListPlacement(1, 1, "nobody")}), 0);
    TemporaryData::Reset();
}

}  // namespace
