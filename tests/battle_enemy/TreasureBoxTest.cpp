// The sample treasure box m00005: frozen with its gauge bound, its drop count, the opening that grants
// its reward group, a mimic that cannot be made still ending the pause, and a closed box leaving past the
// end line destroyed with its gauge.

#include "EnemyPortsFixture.h"

#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/GaugeBehaviour.h"
#include "content/MasterQuestReward.h"
#include "engine/Ref.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::EnemyPortsFixture;

// Runs sample boxes against the ports of the base fixture. The battle data holds a single monster
// row, id 5 with 100 HP, so a test that needs a second kind of enemy has to add its row first.
class TreasureBoxField : public EnemyPortsFixture {
protected:
    void SetUp() override {
        EnemyPortsFixture::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that function, so it is
        // checked here before the scene is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // The layer has to exist before a box is made, because the box is expected to stand under
        // the object of this name.
        test.Create(TreasureBox::LayerName);
        TemporaryData::BattleData().monsterBaseList = {Row(5, "m00005", 100)};
    }
    void TearDown() override {
        // Pauses are kept statically. A test that stops in the middle of an opening would
        // otherwise leave the next one paused.
        PauseManager::ClearAll();
        EnemyPortsFixture::TearDown();
    }

    /// A box of reward group 7 at x 500 on lane 2 with its gauge, after its first run.
    TreasureBox& Box(bool mimic = false) {
        engine::Object* object = registry->CreateEnemyAtLine(5, 2, 500, 0, false);
        EXPECT_NE(object, nullptr);
        auto& action = *object->GetComponent<EnemyActionNormal>();
        // Without a UI the box simply has no gauge. It is bound before the box component is added,
        // so that the box finds it in its first run.
        if (EnemyUI* ui = EnemyUI::Create(0)) action.SetEnemyUI(*ui);
        auto& box = object->AddComponent<TreasureBox>();
        // The group and the mimic flag are set before the first step, so the box's first run
        // already sees them.
        box.RewrdGroupId = 7;
        box.IsMimmick = mimic;
        test.Step();
        return box;
    }
    static std::shared_ptr<TemporaryDropItem> Drop(int32_t rewardId, int32_t group) {
        auto drop = std::make_shared<TemporaryDropItem>(rewardId);
        drop->SetRewardGroupNo(group);
        return drop;
    }
    static std::shared_ptr<const MasterQuestReward> Reward(int32_t id, int32_t group) {
        return std::make_shared<MasterQuestReward>(id, 0, group, net::wire::PresentType{}, 1, 1, 0, 1);
    }
    /// Steps until the object is gone; the frames stepped, or -1.
    int FramesUntilGone(const engine::Ref<engine::Object>& object, int limit) {
        // Counting from 1 keeps a success above 0, so callers can tell it from the -1 of a
        // timeout. The reference turns false when the object is destroyed, which a plain pointer
        // could not show.
        for (int frame = 1; frame <= limit; ++frame) {
            test.Step();
            if (!object) return frame;
        }
        return -1;
    }

};

TEST_F(TreasureBoxField, TheBoxStandsFrozenUnderItsLayerWithItsGaugeBound) {
    if (IsSkipped()) return;
    TreasureBox& box = Box();
    EXPECT_EQ(box.GetObject().Parent()->Name(), TreasureBox::LayerName);
    ASSERT_NE(box.HpGauge(), nullptr);
    EXPECT_EQ(box.HpGauge()->Name(), "Node_HP");
    const auto* gauge = box.HpGauge()->GetComponent<GaugeBehaviour>();
    // The HP is changed after the gauge was bound, so a reading of 30 out of 100 shows that the
    // gauge asks the enemy's data afresh instead of keeping the value from its binding.
    box.GetComponent<EnemyData>()->Data->SetHp(30);
    EXPECT_FLOAT_EQ(gauge->ValueFunc()(), 30);
    EXPECT_FLOAT_EQ(gauge->ValueMaxFunc()(), 100);
    const auto* collider = box.GetComponent<EnemyCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsHitFront);
    EXPECT_TRUE(collider->IsHitFrontDelete);
    EXPECT_FALSE(box.GetComponent<EnemyActionNormal>()->FirstWait);
}

TEST_F(TreasureBoxField, TheDropCountIsTheGroupsDropsAndNoneForAMimic) {
    if (IsSkipped()) return;
    // Drops 1 and 3 are of the box's group 7 and drop 2 is of group 3, so an ordinary box counts
    // 2. The mimic counts 0 with the same list.
    TemporaryData::BattleData().DropItemList = {Drop(1, 7), Drop(2, 3), Drop(3, 7)};
    EXPECT_EQ(Box().GetDropCount(), 2);
    EXPECT_EQ(enemies.TreasureBoxDropCount(Box().GetObject()), std::optional<int32_t>(2));
    EXPECT_EQ(Box(true).GetDropCount(), 0);
    // An object that is no box yields no value at all, which callers can tell apart from a mimic's
    // 0.
    EXPECT_EQ(enemies.TreasureBoxDropCount(*popupRoot), std::nullopt);
}

struct TreasureBoxOpenCase {
    const char* name;
    int32_t rowGroup;  // the group of the reward row of drop 1
    bool collected;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const TreasureBoxOpenCase& c, std::ostream* out) { *out << c.name; }
};

class TreasureBoxOpen : public TreasureBoxField, public testing::WithParamInterface<TreasureBoxOpenCase> {};

// The reward row belongs to drop 1. When its group is 7, drops 1 and 2 are both collected,
// although drop 2 has no row of its own, and drop 3 of group 4 stays. When the row's group is 4,
// nothing is collected, not even drop 3.
TEST_P(TreasureBoxOpen, OpeningGrantsTheGroupOnlyWhenOneOfItsDropsHasARowOfTheGroup) {
    if (IsSkipped()) return;
    TemporaryData::QuestData().StageReward = {Reward(1, GetParam().rowGroup)};
    TemporaryData::BattleData().DropItemList = {Drop(1, 7), Drop(2, 7), Drop(3, 4)};
    TreasureBox& box = Box();
    // Both references are taken before the opening, because the box destroys itself and its gauge,
    // and the component must not be used after that.
    const engine::Ref<engine::Object> object(box.GetObject());
    const engine::Ref<engine::Object> gauge(box.HpGauge());
    // Bringing the HP to 0 is what opens the box; two steps later the pause is expected to hold.
    box.GetComponent<EnemyData>()->Data->SetHp(0);
    test.Step(2);
    EXPECT_TRUE(PauseManager::IsPausingAnyone());
    EXPECT_GT(FramesUntilGone(object, FramesPerSecond * 10), 0);
    EXPECT_FALSE(gauge);
    const auto& drops = TemporaryData::BattleData().DropItemList;
    EXPECT_EQ(drops[0]->IsGet(), GetParam().collected);
    EXPECT_EQ(drops[1]->IsGet(), GetParam().collected);
    EXPECT_FALSE(drops[2]->IsGet());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

INSTANTIATE_TEST_SUITE_P(Groups, TreasureBoxOpen,
                         testing::Values(TreasureBoxOpenCase{"row_of_the_group", 7, true},
                                         TreasureBoxOpenCase{"row_of_another_group", 4, false}),
                         [](const testing::TestParamInfo<TreasureBoxOpenCase>& info) { return info.param.name; });

// The monster list holds only the row of the box itself, so there is no row to make a mimic from.
// The opening must still run to its end, or the pause would hold the battle for good.
TEST_F(TreasureBoxField, AMimicThatCannotBeMadeStillEndsThePauseAndTheBox) {
    if (IsSkipped()) return;
    TreasureBox& box = Box(true);
    const engine::Ref<engine::Object> object(box.GetObject());
    box.GetComponent<EnemyData>()->Data->SetHp(0);
    test.Step(2);
    EXPECT_TRUE(PauseManager::IsPausingAnyone());
    EXPECT_GT(FramesUntilGone(object, FramesPerSecond * 10), 0);
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

// The box stands at x 500. A front line at 0 is 500 away and gives no hop, while one at 450 is 50
// away and gives two landings.
struct TreasureBoxMimicCase {
    const char* name;
    float frontX;
    int lands;
    friend void PrintTo(const TreasureBoxMimicCase& c, std::ostream* out) { *out << c.name; }
};

class TreasureBoxMimic : public TreasureBoxField, public testing::WithParamInterface<TreasureBoxMimicCase> {};

TEST_P(TreasureBoxMimic, TheMimicJoinsTheFightHoppingBackOnlyWhenOpenedNearTheFrontLine) {
    if (IsSkipped()) return;
    TemporaryMonsterBase mimic = Row(6, "m00006", 100);
    // The mimic's row is recognised by this label, and the joined enemy is looked up by the same
    // label below.
    mimic.label = TreasureBox::MimicLabel;
    TemporaryData::BattleData().monsterBaseList.push_back(mimic);
    test.Create("FlontLine").SetLocalPosition({GetParam().frontX, 0, 0});
    enemiesObject->AddComponent<EnemyWaveCreator>();
    TreasureBox& box = Box(true);
    box.PlacementId = 41;
    const engine::Ref<engine::Object> object(box.GetObject());
    box.GetComponent<EnemyData>()->Data->SetHp(0);
    int lands = 0;
    // The limit is fifteen seconds of frames; the loop ends earlier once the box is gone.
    for (int frame = 0; frame < FramesPerSecond * 15 && object; ++frame) {
        const std::size_t before = players->ChildCount();
        test.Step();
        // Only children added during this step are looked at, so a landing effect that lives for
        // several frames is counted once. The comparison adds 1 for a match and 0 otherwise.
        for (std::size_t index = before; index < players->ChildCount(); ++index) lands += players->Child(index).Name() == "Land";
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    EXPECT_EQ(lands, GetParam().lands);
    engine::Object* joined = nullptr;
    for (engine::Object* child : enemiesObject->Children())
        if (child->GetComponent<EnemyData>() && child->GetComponent<EnemyData>()->Label == TreasureBox::MimicLabel) joined = child;
    ASSERT_NE(joined, nullptr);
    // The mimic has to be free to act and open to automatic targeting once the pause is over,
    // whether it hopped or not.
    EXPECT_FALSE(Action(*joined).IsActionWait);
    EXPECT_TRUE(joined->GetComponent<EnemyData>()->IsAutoAttackTarget);
    if (GetParam().lands > 0) {
        // The landing place is measured from the front line and not from the box, so it is checked
        // only in the case that hops.
        EXPECT_NEAR(joined->Position().x, GetParam().frontX + TreasureBox::HopBeyondFront, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, TreasureBoxMimic,
                         testing::Values(TreasureBoxMimicCase{"far_from_the_front", 0, 0},
                                         TreasureBoxMimicCase{"near_the_front", 450, 2}),
                         [](const testing::TestParamInfo<TreasureBoxMimicCase>& info) { return info.param.name; });

TEST_F(TreasureBoxField, AClosedBoxLeavingPastTheEndLineGoesWithItsGauge) {
    if (IsSkipped()) return;
    TreasureBox& box = Box();
    const engine::Ref<engine::Object> object(box.GetObject());
    const engine::Ref<engine::Object> gauge(box.HpGauge());
    ASSERT_TRUE(gauge);
    // The collider's event is raised by hand instead of moving the box over the line. The HP is
    // untouched, so the box leaves without having been opened.
    box.GetComponent<EnemyCollider>()->OnOutofEndLine();
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(gauge);
}

}  // namespace
