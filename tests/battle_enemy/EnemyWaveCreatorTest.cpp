// The wave creator on the sample battle: releases on the ground scroll, group order, the warning, the
// backups, the touch inputs, the music of the groups, and the enemies it creates.

#include "EnemyWaveFieldFixture.h"

#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/MasterQuestReward.h"
#include "content/SoundPlayer.h"
#include "engine/AsyncLoad.h"
#include "engine/Button.h"
#include "shell/TutorialSteps.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using battle_enemy_testing::EnemyWaveFieldFixture;
using LabelList = std::vector<std::string>;

// The tests name their enemies by label: a placement's label picks the row, and the labels on the
// field tell which group was released.
class EnemyWaveCreatorTest : public EnemyWaveFieldFixture {
protected:
    // Four rows, each with an id and label of its own, so a label found on the field points to one
    // placement.
    static std::vector<TemporaryMonsterBase> AbcRows() {
        return {MonsterRow(1, "a"), MonsterRow(2, "b"), MonsterRow(3, "c"), MonsterRow(4, "walker")};
    }
    engine::Button* ButtonAt(const char* path) const {
        // Tries the whole scene first and then the descendants of the battle object. The result is
        // null if the path leads nowhere or to an object without a button.
        engine::Object* object = Find(path) ? Find(path) : Battle::Instance()->GetObject().FindDescendant(path);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
};

// Walks through two full releases. The third argument of a placement is its group: group 2 is
// listed first and so comes before group 1, and its second member is released with it although
// group 1 stands between them.
TEST_F(EnemyWaveCreatorTest, ReleasesStrictlyAfter100ThenAfter150InTheOrderOfTheirFirstEntries) {
    ASSERT_TRUE(Fighting({Placement(1, 1, 2, "a"), Placement(2, 1, 1, "b"), Placement(3, 1, 2, "c")}, AbcRows()));
    EXPECT_EQ(creator->ScrollNext, 100);
    EXPECT_FALSE(creator->IsEnd());
    // Set to exactly the limit: this frame must not release, but it scrolls further, so the next
    // frame is past 100 and does.
    creator->ScrollLength = 100;
    test.Step();
    EXPECT_TRUE(Labels().empty()) << "100 is not past 100";
    EXPECT_GT(creator->ScrollLength, 100) << "the empty field scrolls on";
    test.Step();
    EXPECT_EQ(Labels(), (LabelList{"a", "c"})) << "group 2 came first";
    EXPECT_EQ(creator->ScrollLength, 0);
    EXPECT_EQ(creator->ScrollNext, 150);
    EXPECT_EQ(WavesLeft(), 1u);
    test.Step(10);
    EXPECT_EQ(creator->ScrollLength, 0) << "no scroll is counted while the field is occupied";
    ClearField();
    // The same border for the second group, now at the new limit of 150 and on a field that has
    // been emptied.
    creator->ScrollLength = 150;
    test.Step();
    EXPECT_TRUE(Labels().empty());
    test.Step();
    EXPECT_EQ(Labels(), LabelList{"b"});
    EXPECT_EQ(WavesLeft(), 0u);
    // True with the last enemy still standing on the field: the end here tells that no waves are
    // left, not that the field is empty.
    EXPECT_TRUE(creator->IsEnd());
}

// The inputs are switched off by hand first, so finding them on afterwards can be put down to the
// release.
TEST_F(EnemyWaveCreatorTest, AReleaseGivesTheTouchInputsBack) {
    const char* members[] = {"FormationTapDetectionAreas/Member1", "FormationTapDetectionAreas/Member2",
                             "FormationTapDetectionAreas/Member3", "PrismGaugeTouchArea"};
    ASSERT_TRUE(Fighting({Placement(1, 1, 1)}, AbcRows()));
    for (const char* path : members) {
        // Asserted before use, since a path without a button gives null and the next line goes
        // through the pointer.
        ASSERT_NE(ButtonAt(path), nullptr) << path;
        ButtonAt(path)->SetInteractable(false);
    }
    FormationPanelTapHandler::SetIntaractable(false);
    Release();
    for (const char* path : members) EXPECT_TRUE(ButtonAt(path)->Interactable()) << path;
    EXPECT_TRUE(FormationPanelTapHandler::Intaractable());
}

// The second argument is the type, and 3 and 2 create nothing here. Group 1 still uses up a
// release and moves the limit to 150, so "c" has to wait for the next one.
TEST_F(EnemyWaveCreatorTest, AGroupOfOtherTypesHoldsItsTurnAndCreatesNothing) {
    ASSERT_TRUE(Fighting({Placement(1, 3, 1, "a"), Placement(2, 2, 1, "b"), Placement(3, 1, 2, "c")}, AbcRows()));
    Release();
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(WavesLeft(), 1u);
    EXPECT_FALSE(creator->IsEnd());
    EXPECT_EQ(creator->ScrollNext, 150);
    Release();
    EXPECT_EQ(Labels(), LabelList{"c"});
}

// Whether a boss is placed too, which decides at what point of the warning the enemies enter.
struct WaveWarningCase {
    const char* name;
    bool boss;
    /// The state in the frame the group's enemy appears.
    Battle::Status entering;
};
void PrintTo(const WaveWarningCase& c, std::ostream* out) { *out << c.name; }

class EnemyWaveWarning : public EnemyWaveCreatorTest, public testing::WithParamInterface<WaveWarningCase> {};

// The last group is already taken from the list when the warning starts, so "no waves left" alone
// would end the battle too early. endLock keeps IsEnd false until the warning is over.
TEST_P(EnemyWaveWarning, EntersAtTheMidPointOrWithABossAtTheEndAndHoldsTheEndUntilThen) {
    // The last argument, 1, marks the group as one that is announced by a warning.
    std::vector<StagePlacements> placements = {Placement(1, 1, 1, "a", 1)};
    // The second placement belongs to the same group but has type 2, which creates no enemy here:
    // the labels checked later still hold just "a".
    if (GetParam().boss) placements.push_back(Placement(2, 2, 1, "b"));
    ASSERT_TRUE(Fighting(placements, AbcRows()));
    Release();
    EXPECT_EQ(Battle::Instance()->State(), Status::Warning);
    EXPECT_TRUE(creator->endLock);
    EXPECT_EQ(WavesLeft(), 0u);
    int frames = 0;
    // Gives up after 8 seconds at 30 frames each. The counter goes up in the condition, so it
    // reads 1 during the first step.
    while (Labels().empty() && frames++ < 30 * 8) {
        EXPECT_FALSE(creator->IsEnd()) << "frame " << frames;
        // The enemy's bundle loads on a worker: it ends before the next frame however busy the machine is.
        engine::AsyncLoads::WaitForAll();
        test.Step();
    }
    ASSERT_EQ(Labels(), LabelList{"a"});
    // Tells the two cases apart: without a boss the warning is still on when the enemy appears,
    // with one the battle state is already back.
    EXPECT_EQ(Battle::Instance()->State(), GetParam().entering);
    EXPECT_GT(frames, 30 * 2) << "the warning fades the music out first";
    EXPECT_TRUE(registry->getAllEnemyList()[0]->GetComponent<EnemyActionNormal>()->IsLastWave);
    // Waits for the battle state in both rows, so the lock is checked after the warning is over
    // whichever way the enemy entered.
    ASSERT_TRUE(Reach(Status::Battle, 30 * 4));
    EXPECT_FALSE(creator->endLock);
    EXPECT_TRUE(creator->IsEnd());
    EXPECT_FALSE(creator->AutoSave);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyWaveWarning,
                         testing::Values(WaveWarningCase{"without_boss_at_the_mid_point", false, Battle::Status::Warning},
                                         WaveWarningCase{"with_boss_at_the_end", true, Battle::Status::Battle}),
                         [](const testing::TestParamInfo<WaveWarningCase>& info) { return std::string(info.param.name); });

// Stands in for the game's tutorial progress and reports just the tutorial battle as being played,
// which is what turns the backups off.
class EnemyWaveTutorialStep final : public TutorialSteps {
public:
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

// The same battle is played with and without the tutorial, and the flag decides whether backup
// files are expected.
struct WaveBackupCase {
    const char* name;
    bool tutorial;
};
void PrintTo(const WaveBackupCase& c, std::ostream* out) { *out << c.name; }

class EnemyWaveBackup : public EnemyWaveCreatorTest, public testing::WithParamInterface<WaveBackupCase> {
protected:
    void TearDown() override {
        // Taken back before the fixture is destroyed, because the registered object is a member of
        // it and the pointer would dangle.
        SetTutorialSteps(nullptr);
        EnemyWaveCreatorTest::TearDown();
    }
    EnemyWaveTutorialStep tutorial;
};

// AutoSave becomes true on an empty field and false on a release. The flag also rises in the
// tutorial, where the file alone is missing.
TEST_P(EnemyWaveBackup, WritesOneBackupPerEmptyFieldAndNoneInTheTutorialBattle) {
    if (GetParam().tutorial) SetTutorialSteps(&tutorial);
    ASSERT_TRUE(Fighting({Placement(1, 1, 1, "a"), Placement(2, 1, 2, "b")}, AbcRows()));
    test.Step();
    EXPECT_TRUE(creator->AutoSave);
    EXPECT_EQ(BattleBackupFile::Exists(), !GetParam().tutorial) << "the empty field before the first group";
    // The file is deleted after each check, so the next time it exists it must have been written
    // anew.
    ASSERT_TRUE(BattleBackupFile::Delete());
    Release();
    EXPECT_FALSE(creator->AutoSave);
    test.Step(3);
    EXPECT_FALSE(BattleBackupFile::Exists()) << "an occupied field is not backed up";
    ClearField();
    EXPECT_TRUE(creator->AutoSave);
    ASSERT_EQ(BattleBackupFile::Exists(), !GetParam().tutorial);
    if (!GetParam().tutorial) {
        // Loads the backup to see what it kept: with "a" released and cleared, just the wave of
        // "b" remains for a resumed battle.
        auto restored = BattleBackupFile::Load();
        ASSERT_TRUE(restored);
        ASSERT_EQ(restored.Value().m_Waves.size(), 1u) << "the released group is no longer listed";
        EXPECT_EQ(restored.Value().m_Waves[0].m_Data.label, "b");
        ASSERT_TRUE(BattleBackupFile::Delete());
    }
    // The field is still empty during these frames; a backup written once per frame instead of
    // once per empty field would bring the file back.
    test.Step(5);
    EXPECT_FALSE(BattleBackupFile::Exists()) << "one backup per empty field";
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyWaveBackup,
                         testing::Values(WaveBackupCase{"battle", false}, WaveBackupCase{"tutorial_battle", true}),
                         [](const testing::TestParamInfo<WaveBackupCase>& info) { return std::string(info.param.name); });

// Reads the player that is current at the moment of the call, since a change of music may move to
// another one.
class EnemyWaveMusic : public EnemyWaveCreatorTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static float Volume() { return Sound().BgmPlayer(Sound().CurrentBgmPlayerIndex()).FadeVolume(); }
};

// Three groups cover the three cases: no music of its own before any change, its own music, and no
// music of its own after a change. RestartBgm tells whether a release asked for a track.
TEST_F(EnemyWaveMusic, AGroupsOwnMusicFadesInFromTheStoredTimeAndTheBattleMusicReturnsOnceItIsCleared) {
    ASSERT_TRUE(Fighting({Placement(1, 1, 1, "a"), Placement(2, 1, 2, "b", 0, "bgm035"), Placement(3, 1, 3, "c")},
                         AbcRows()));
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm003");
    Release();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm003") << "a group without music keeps the battle's";
    EXPECT_FALSE(creator->RestartBgm);
    ClearField();
    // Lets the battle music run on for a while, so the position kept by the switch differs clearly
    // from 0.
    test.Step(15);
    const int64_t before = Sound().GetCurrentBgmPlayingTimeMs();
    Release();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm035");
    EXPECT_TRUE(creator->RestartBgm);
    EXPECT_GE(creator->stopBGMTime, before) << "the replaced music's position is kept";
    // Upper bound for the kept position: the frames the release itself takes may add a little,
    // here up to 100 ms.
    EXPECT_LE(creator->stopBGMTime, before + 100);
    // 22 of the 45 frames in a 1.5 s fade are about 0.49 of the way, in the middle of the range
    // checked below.
    test.Step(22);
    EXPECT_GT(Volume(), 0.3f);
    EXPECT_LT(Volume(), 0.7f) << "a 1.5 s fade";
    ClearField();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm003") << "waves are left: the battle music returns";
    // 73 of the 150 frames in 5 s, again about 0.49, so a fade of the shorter length would already
    // be complete and fail.
    test.Step(73);
    EXPECT_GT(Volume(), 0.3f);
    EXPECT_LT(Volume(), 0.7f) << "a 5 s crossfade";
    Release();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm003");
    EXPECT_TRUE(creator->RestartBgm) << "the group named the battle music";
    ClearField();
    EXPECT_TRUE(creator->IsEnd());
}

// The quest id is set before the battle starts. After the first group's "bgm035", the second group
// without music must fall back to "bgm017" here, where the other quest gets "bgm003".
TEST_F(EnemyWaveMusic, QuestZeroNamesBgm017AfterASwitch) {
    TemporaryData::BattleData().SetRawQuestId(0);
    ASSERT_TRUE(Fighting({Placement(1, 1, 1, "a", 0, "bgm035"), Placement(2, 1, 2, "b")}, AbcRows()));
    Release();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm035");
    ClearField();
    Release();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm017");
}

// With a warning the group's music waits until the battle state returns, so its volume is still
// close to 0 at that point.
TEST_F(EnemyWaveMusic, TheWarningsOwnMusicFadesInOver2Point5SecondsAtItsEnd) {
    ASSERT_TRUE(Fighting({Placement(1, 1, 1, "a", 1, "bgm035"), Placement(2, 1, 2, "b")}, AbcRows()));
    Release();
    ASSERT_TRUE(Reach(Status::Battle, 30 * 8));
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm035");
    EXPECT_LT(Volume(), 0.1f);
    // 37 of the 75 frames in 2.5 s, about 0.49 of the fade.
    test.Step(37);
    EXPECT_GT(Volume(), 0.3f);
    EXPECT_LT(Volume(), 0.7f);
    ClearField();
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm003") << "cleared with a wave left";
}

// Starts battles without any waves and calls CreateEnemy directly, so one placement can be tested
// without scrolling or a release.
class EnemyWaveCreateEnemy : public EnemyWaveCreatorTest {
protected:
    // A drop tied to a placement id; the test gives 0 to the one that belongs to no placement.
    static std::shared_ptr<TemporaryDropItem> Drop(int32_t id, int32_t placement) {
        auto drop = std::make_shared<TemporaryDropItem>(id);
        drop->SetPlacementIdAtNoSet(placement);
        return drop;
    }
    engine::Object* Create(StagePlacements placement) {
        return creator->CreateEnemy({false, std::move(placement)}, false);
    }
};

// The row's reward group is 40, so drops 10 and 11 come first. Then follow the drops placed at 5
// in list order: 30, 12 and 11. Drop 11 meets both rules and is listed twice, while 31 is placed
// at 9 and stays out. The final 0 is the glint.
TEST_F(EnemyWaveCreateEnemy, OrdersTheDropsGroupedThenPlacedThenTheGlint) {
    auto& rewards = TemporaryData::QuestData().StageReward;
    // Pairs of reward id and group; a drop finds its group through its id in this list.
    for (auto [id, group] : {std::pair{10, 40}, {11, 40}, {30, 0}, {31, 0}, {12, 41}})
        rewards.push_back(std::make_shared<MasterQuestReward>(id, Quest, group, net::wire::PresentType::Material, 5, 1, 0, 1));
    ASSERT_TRUE(Fighting({}, {MonsterRow(1, "rare", 40)}));
    TemporaryData::BattleData().DropItemList = {Drop(30, 5), Drop(10, 0), Drop(12, 5), Drop(31, 9), Drop(11, 5)};
    engine::Object* enemy = Create(Placement(5, 7, 1, "rare"));
    ASSERT_NE(enemy, nullptr);
    std::vector<int32_t> ids;
    for (const auto& drop : enemy->GetComponent<EnemyData>()->Data->DropList) ids.push_back(drop->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 11, 30, 12, 11, 0}));
}

// Two enemies from the same row differ in offset and action id, so differences between them come
// from the placement.
TEST_F(EnemyWaveCreateEnemy, SetsTheActionAndRecordAndTheTargetLine) {
    ASSERT_TRUE(Fighting({}, {MonsterRow(1, "walker")}));
    StagePlacements forcing = Placement(5, 1, 1);
    forcing.action_id = 18;
    // Moves the first enemy far enough in to stand at or before the target line, while the second
    // starts 100 further out.
    forcing.offset_x = -600;
    engine::Object* near = Create(forcing);
    StagePlacements behind = Placement(6, 1, 1);
    behind.offset_x = 100;
    engine::Object* far = Create(behind);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Checks the positions first: the expectations about targeting mean something just when the
    // two stand on different sides of the line.
    ASSERT_LE(near->LocalPosition().x, EnemyActionNormal::TargetLine);
    ASSERT_GT(far->LocalPosition().x, EnemyActionNormal::TargetLine);
    EXPECT_TRUE(near->GetComponent<EnemyData>()->IsEnableTarget());
    EXPECT_FALSE(far->GetComponent<EnemyData>()->IsEnableTarget()) << "targetable once it walks in past 688";
    const auto* action = near->GetComponent<EnemyActionNormal>();
    EXPECT_FALSE(action->FirstWait);
    EXPECT_TRUE(action->ForcingAttack);
    EXPECT_EQ(action->ActionId, 18);
    EXPECT_FALSE(action->IsLastWave);
    EXPECT_FALSE(far->GetComponent<EnemyActionNormal>()->ForcingAttack);
    const auto* data = near->GetComponent<EnemyData>();
    EXPECT_TRUE(data->IsAttack);
    EXPECT_EQ(data->Label, "walker");
    EXPECT_NE(near->GetComponent<EnemyVoiceBehaviour>(), nullptr);
    // Both enemies share a resource and it is listed twice, so this is a record of creations and
    // not a set.
    EXPECT_EQ(creator->monsters, (LabelList{"m00001", "m00001"}));
}

// The interval text and chance of one placement, and whether a lane mover must result.
struct WaveLaneCase {
    const char* name;
    std::string interval;
    int32_t prob;
    bool mover;
};
void PrintTo(const WaveLaneCase& c, std::ostream* out) { *out << c.name; }

class EnemyWaveLaneMover : public EnemyWaveCreateEnemy, public testing::WithParamInterface<WaveLaneCase> {};

// The text has to split at "-" into exactly two numbers and the chance has to be above 0;
// otherwise the enemy is still created, just without the mover.
TEST_P(EnemyWaveLaneMover, ComesFromTwoNumbersAndAChance) {
    ASSERT_TRUE(Fighting({}, {MonsterRow(1, "walker")}));
    StagePlacements placement = Placement(5, 1, 1);
    placement.line_change_interval = GetParam().interval;
    placement.line_change_prob = GetParam().prob;
    engine::Object* enemy = Create(placement);
    ASSERT_NE(enemy, nullptr);
    const auto* mover = enemy->GetComponent<EnemyActionLineMoveByDot>();
    ASSERT_EQ(mover != nullptr, GetParam().mover);
    // Rows without a mover end here, as the values below would be read through a null pointer.
    if (!mover) return;
    // Exact comparison is fine, because 2.0, 4.5 and 30.0 have exact float values.
    EXPECT_EQ(mover->m_IntervalMin, 2.0f);
    EXPECT_EQ(mover->m_IntervalMax, 4.5f);
    EXPECT_EQ(mover->m_Prob, 30.0f);
}

// Each refused row breaks one condition. "no_chance" repeats the valid interval of the first row,
// so its refusal can come from nothing but the chance of 0.
INSTANTIATE_TEST_SUITE_P(Rows, EnemyWaveLaneMover,
                         testing::Values(WaveLaneCase{"two_numbers", "2.0-4.5", 30, true},
                                         WaveLaneCase{"one_number", "3.0", 30, false},
                                         WaveLaneCase{"three_parts", "1-2-3", 30, false},
                                         WaveLaneCase{"not_numbers", "a-4.5", 30, false},
                                         WaveLaneCase{"no_chance", "2.0-4.5", 0, false}),
                         [](const testing::TestParamInfo<WaveLaneCase>& info) { return std::string(info.param.name); });

}  // namespace
