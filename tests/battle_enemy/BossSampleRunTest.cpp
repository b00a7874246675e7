// The sample boss b50001 from its packed bundle and the sample master rows, frame by frame on the
// hand-built field: its break slots, the entry walk, the encounter up to the action loop, the numbers on
// its lane points and the broken look of a part.

#include "BossSampleFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BossSampleRunTest = battle_enemy_testing::BossSampleFixture;

// An arm's two looks as skeleton slots: whole is visible until the part breaks, broken from then
// on. In the slot names "_off" is the whole look and "_on" the broken one.
struct BossSampleBreakCase {
    int32_t lane;
    const char* label;
    const char* whole;
    const char* broken;
};
// The horn in lane 2 is left out because it has no break slots.
constexpr BossSampleBreakCase BossSampleBreaks[] = {{1, "arm_r", "plate_line1_off", "plate_line1_on"},
                                                    {3, "arm_l", "plate_line3_off", "plate_line3_on"}};

TEST_F(BossSampleRunTest, TheArmsBreakSlotsComeFromTheSkeletonAndTheBrokenLooksFadeOutAtTheStart) {
    if (IsSkipped()) return;
    SampleBoss();
    for (const BossSampleBreakCase& row : BossSampleBreaks) {
        SCOPED_TRACE(row.label);
        const TemporaryBattleBossParts* part = PartInLane(row.lane);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetMasterData().label(), row.label);
        // The list is optional, and value_or lets an unset one compare as empty. No frame has run
        // yet, so it holds only the plate; the limb joins it once the [SETUP] lines have played.
        EXPECT_EQ(part->BreakPartsSlotList.value_or(std::vector<std::string>{}), std::vector<std::string>{row.whole});
        EXPECT_EQ(part->BreakSwitchPartsSlotDic, std::vector<std::string>{row.broken});
        EXPECT_NE(std::find(part->DamageColorSlotList.begin(), part->DamageColorSlotList.end(), row.whole),
                  part->DamageColorSlotList.end());
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.broken), 1) << "shown until the controller starts";
    }
    const TemporaryBattleBossParts* horn = PartInLane(2);
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->BreakPartsSlotList.value_or(std::vector<std::string>{}).empty());
    // Eight frames are 0.4 seconds at 20 frames per second, enough for the broken looks to have
    // faded out.
    test.Step(8);
    for (const BossSampleBreakCase& row : BossSampleBreaks) {
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.broken), 0) << row.label;
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.whole), 1) << row.label;
    }
}

// A single step is enough, since the script's [SETUP] lines play in the first frame after the boss
// is created.
TEST_F(BossSampleRunTest, ItsSetupCopiesTheSlotPointsAndDeclaresTheLimbsAndLoopEffectsOfTheArms) {
    if (IsSkipped()) return;
    SampleBoss();
    test.Step();
    const auto* follow = boss->GetComponent<SkeletonSlotFollow>();
    ASSERT_NE(follow, nullptr);
    for (const char* tag : {"hit", "popup", "Untagged"}) EXPECT_FALSE(follow->GetSlotFollowList("hit_null", tag).empty()) << tag;
    for (const char* tag : {"gauge", "break", "popup"})
        EXPECT_FALSE(follow->GetSlotFollowList("hit_null_line3", tag).empty()) << tag;
    // Paired by index with BossSampleBreaks: arm_back goes with arm_r and arm_front with arm_l. A
    // change in the order of one table needs the same change in the other.
    const char* limbs[] = {"arm_back", "arm_front"};
    for (std::size_t i = 0; i < std::size(BossSampleBreaks); ++i) {
        const BossSampleBreakCase& row = BossSampleBreaks[i];
        SCOPED_TRACE(row.label);
        const TemporaryBattleBossParts* part = PartInLane(row.lane);
        // The limb is added behind the plate, so the plate the part had before is kept and the
        // order counts in this comparison.
        EXPECT_EQ(part->BreakPartsSlotList.value_or(std::vector<std::string>{}),
                  (std::vector<std::string>{row.whole, limbs[i]}));
        ASSERT_EQ(part->BreakPartsSlotEffectList.size(), 1u);
        // The loop effect belongs to the broken look's slot, not to the whole one.
        EXPECT_EQ(part->BreakPartsSlotEffectList[0].SlotNameInclude, row.broken);
    }
    EXPECT_EQ(TemporaryData::BattleData().BossList().front()->ActionCancelSlot(), "head_null");
}

TEST_F(BossSampleRunTest, TheSampleBossWalksInMeetsThePartyAndStartsItsLoop) {
    if (IsSkipped()) return;
    BossActionNormal& controller = SampleBoss();
    test.Step();
    // The first frame leaves the boss at its start; the walk moves it from the second on.
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, BossActionNormal::StartOffset);
    test.Step();
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, BossActionNormal::StartOffset - 7.5f) << "150 per second at 20 frames";
    EXPECT_FALSE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_EQ(controller.BossUI(), nullptr) << "no gauge during the walk";

    // Both lists take a name only when it differs from the last one, so they hold the order of the
    // sections and not one entry per frame.
    std::vector<std::string> sections;
    std::vector<std::string> gaugeSections;
    int frames = 0;
    // At 20 frames per second the limit is 30 seconds; a boss that never starts then fails the
    // check of IsStart below.
    for (; !controller.IsStart && frames < 600; ++frames) {
        test.Step();
        if (sections.empty() || sections.back() != Section()) sections.push_back(Section());
        // The gauge's player does not exist during the walk, so it is looked up again in each
        // frame and may be null.
        const engine::Object* gaugePlayer = players->Find("BossUIAction");
        if (const auto* player = gaugePlayer ? gaugePlayer->GetComponent<TvActionScript>() : nullptr)
            if (gaugeSections.empty() || gaugeSections.back() != player->CurrentAction())
                gaugeSections.push_back(player->CurrentAction());
    }
    ASSERT_TRUE(controller.IsStart) << frames;
    ASSERT_GE(sections.size(), 2u);
    EXPECT_NE(std::find(sections.begin(), sections.end(), "ENCOUNT"), sections.end());
    EXPECT_EQ(sections.back(), "WAIT");
    ASSERT_FALSE(gaugeSections.empty()) << "the body gauge's player";
    EXPECT_EQ(gaugeSections.front(), "IN");
    // The walk takes StartOffset / 7.5 frames and the stance 1.6 * 20 = 32 more; fewer frames
    // would mean that one of them was cut short.
    EXPECT_GE(frames, static_cast<int>(BossActionNormal::StartOffset / 7.5f) + 32) << "the walk and the 1.6 s stance";
    // The boss moves 7.5 per frame, so it ends less than one frame's way from 0 and never beyond
    // it.
    EXPECT_GE(boss->LocalPosition().x, 0);
    EXPECT_LT(boss->LocalPosition().x, 7.5f) << "the walk stops short of its place";
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_NE(controller.BossUI(), nullptr);
    EXPECT_NE(controller.BossPartsUI1(), nullptr) << "arm_r";
    EXPECT_NE(controller.BossPartsUI2(), nullptr) << "arm_l";

    const auto& lanes = controller.PartsDamage();
    ASSERT_EQ(lanes.size(), 3u);
    // In lane order: index i holds lane i + 1, so the horn at index 1 is lane 2, which is also the
    // main lane checked below.
    const char* labels[] = {"arm_r", "horn", "arm_l"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(lanes[i]);
        EXPECT_EQ(static_cast<int>(lanes[i]->LineNo()), i + 1);
        EXPECT_EQ(lanes[i]->BossPartsLabel(), labels[i]);
    }
    EXPECT_EQ(controller.MainDamage(), lanes[1].Get());
    // Each lane counts as an enemy of its own, so one boss gives three entries.
    EXPECT_EQ(registry->getCreatedEnemyList().size(), 3u);
    const auto* window = boss->GetComponent<DisableStunTimeCondition>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->EndTime, BossActionNormal::EncountNoStunTime);
    EXPECT_EQ(boss->GetComponent<DeathPrevention>(), nullptr) << "the sample's opening sweep has no skill";

    // The loop needs these frames after IsStart to choose its first action and play its section.
    test.Step(2);
    ASSERT_TRUE(controller.CurrentAction);
    EXPECT_EQ(controller.CurrentAction->label(), "atk_normal") << "its certain opening";
    EXPECT_EQ(Section(), "boss_50001_atk_normal");
}

// The rise is how far above the slot's y the lane's number has to stand.
struct BossSampleNumberCase {
    int32_t lane;
    const char* slot;
    float rise;
};

TEST_F(BossSampleRunTest, EachLanesNumberStandsOnItsOwnPointAndABrokenArmSwitchesToItsBrokenLook) {
    if (IsSkipped()) return;
    BossActionNormal& controller = SampleBoss();
    // StepToStart gives the frames it used, so a result of 600 would mean the boss never started.
    ASSERT_LT(StepToStart(controller, 600), 600);
    for (const BossSampleNumberCase& row : {BossSampleNumberCase{1, "hit_null_line1", 40},
                                            BossSampleNumberCase{3, "hit_null_line3", 40}}) {
        SCOPED_TRACE(row.slot);
        BossDamage* lane = controller.DamageInLine(row.lane);
        ASSERT_NE(lane, nullptr);
        DamageData hit;
        // The hit is small so that both arms stay whole; the check of the other arm further down
        // relies on it.
        hit.Damage = 10;
        lane->SetDamage(hit, false);
        // Each number's node is named by the common prefix and its lane, such as the prefix
        // followed by 1 for arm_r.
        const engine::Object* node = canvas->Find(BossDamage::PopUpNodeName + std::to_string(row.lane));
        ASSERT_NE(node, nullptr);
        const engine::Vector3 slot = Body().GetSlotWorldPosition(row.slot, false);
        EXPECT_NEAR(node->Position().x, slot.x, 1e-3f);
        EXPECT_NEAR(node->Position().y, slot.y + row.rise, 1e-3f);
    }

    const BossSampleBreakCase& arm = BossSampleBreaks[0];
    BossDamage* lane = controller.DamageInLine(arm.lane);
    DamageData hit;
    // Far more than the arm has, and its HP still ends at exactly 0, not below.
    hit.Damage = 100000;
    lane->SetDamage(hit, false);
    EXPECT_EQ(PartInLane(arm.lane)->Hp(), 0);
    // Two seconds at 20 frames per second, time for the whole look to give way to the broken one.
    test.Step(40);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(arm.whole), 0);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(arm.broken), 1);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(BossSampleBreaks[1].broken), 0) << "the other arm is whole";
    hit.Damage = 10;
    lane->SetDamage(hit, false);
    // The hit still goes to the lane 1 object, but its number is expected at node 2, the middle
    // lane's. The loop above looked only at nodes 1 and 3.
    const engine::Object* node = canvas->Find(BossDamage::PopUpNodeName + std::string("2"));
    ASSERT_NE(node, nullptr) << "a broken arm's hits show on the body's number";
}

}  // namespace
