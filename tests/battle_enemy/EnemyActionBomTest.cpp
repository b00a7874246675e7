// The self-destroying attacks of action ids 19 and 20 end to end, and the member's recovery the heal
// uses: within 0 and the base maximum.

#include "EnemyActionWalkFixture.h"

#include "battle/enemies/EnemyDrop.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "engine/Ref.h"
#include "script/CharacterBodyBehaviour.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::EnemyActionWalkFixture;

// Runs enemies with action ids 19 and 20 through their self-destroying attack frame by frame and
// reads the result from the members' HP, their damage entries and the effects under the pop-up
// root. Id 20 heals and id 19 damages, and both enemies are gone at the end, so they are held
// through an engine::Ref that turns false on destruction. A parameterised suite then calls the
// member's Recover directly to pin down its limits.
class EnemyBom : public EnemyActionWalkFixture {
protected:
    // In the order of GetMainMemberList, so two results compare member by member.
    std::vector<int32_t> MainHp() const {
        std::vector<int32_t> hp;
        for (engine::Object* member : party->GetMainMemberList())
            hp.push_back(member->GetComponent<PcData>()->Data->Hp());
        return hp;
    }
    // A snapshot of the effects that exist at this moment, not a running total.
    int HealEffects() const {
        int count = 0;
        for (std::size_t index = 0; index < popupRoot->ChildCount(); ++index)
            count += popupRoot->Child(index).Name() == "e10006";
        return count;
    }
};

TEST_F(EnemyBom, Id20VanishesDropsHealsTheBoard0068SecondsLaterAndIsDestroyed) {
    if (IsSkipped()) return;
    // Low enough that all four heals of 10 fit under the maximum of 100: 50 + 3 * 10 = 80, then
    // 90.
    for (const auto& record : records) record->SetHp(50);
    const engine::Ref<engine::Object> enemy(Walker(400, 2, 0));
    Action(*enemy).ActionId = 20;
    Status(*enemy).SetAttackType(6);
    // Sets the enemy as already stopped at its line; with speed 0 it would not get there by
    // itself.
    Action(*enemy).SetFrontLine(true);
    // Steps until the drop component appears, which marks the moment to look at, and gives up
    // after about 100 frames.
    int frame = 0;
    while (enemy && !enemy->GetComponent<EnemyDrop>() && frame++ < 100) test.Step();
    // Must be fatal: the lines below dereference the enemy.
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->GetComponent<EnemyData>()->IsDisablePiyori);
    EXPECT_FALSE(enemy->GetComponent<EnemyData>()->IsEnableTarget());
    // The body is already invisible while the object still exists.
    EXPECT_EQ(enemy->GetComponent<CharacterBodyBehaviour>()->GetMaterialColor(), engine::Color::Clear());
    // Each of the section's three attack lines healed by the attack, undivided.
    EXPECT_EQ(MainHp(), (std::vector<int32_t>{80, 80, 80}));
    // The last heal 0.068 s later: past the first frame (0.05 s), and the enemy goes in that frame.
    test.Step();
    EXPECT_EQ(MainHp(), (std::vector<int32_t>{80, 80, 80}));
    // Waits up to three frames for the first change, as 0.068 s runs out in the second frame (0.1
    // s), not in the first.
    for (frame = 0; frame < 3 && MainHp()[0] == 80; ++frame) test.Step();
    EXPECT_EQ(MainHp(), (std::vector<int32_t>{90, 90, 90}));
    // A lower bound, one for each of the three members, because effects of earlier heals may still
    // be there.
    EXPECT_GE(HealEffects(), 3);
    EXPECT_FALSE(enemy);
}

TEST_F(EnemyBom, Id19HitsTheMembersThroughTheirDamageEntryAndNeverAttacksWhileWalking) {
    if (IsSkipped()) return;
    // Interval 0 counts as a full gauge and x 400 is within attack range, so walking is what holds
    // the attack back. At -30 it moves 1 a frame, from 400 to about 370.
    const engine::Ref<engine::Object> walking(Walker(400, 1, -30, 0));
    Action(*walking).ActionId = 19;
    test.Step(30);
    EXPECT_TRUE(walking);
    // Checked before the second enemy exists, since both would add to the same root.
    EXPECT_EQ(popupRoot->ChildCount(), 0u);

    const engine::Ref<engine::Object> enemy(Walker(400, 2, 0));
    Action(*enemy).ActionId = 19;
    Status(*enemy).SetAttackType(6);
    Action(*enemy).SetFrontLine(true);
    // The entry removes itself once its flash is over, so it is watched frame by frame.
    const auto members = party->GetMainMemberList();
    // Once set, a flag stays set, so members may be hit in different frames.
    std::vector<bool> reached(members.size(), false);
    for (int frame = 0; frame < 60; ++frame) {
        test.Step();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i]->GetComponent<PcActionDamageBehaviour>()) reached[i] = true;
    }
    EXPECT_FALSE(enemy);
    EXPECT_EQ(reached, std::vector<bool>(members.size(), true));
    // Tells id 19 apart from id 20: no heal effect is present.
    EXPECT_EQ(HealEffects(), 0);
}

struct EnemyRecoverRow {
    int32_t hp;
    int32_t amount;
    int32_t expected;
};

class EnemyRecover : public EnemyActionWalkFixture, public testing::WithParamInterface<EnemyRecoverRow> {};

TEST_P(EnemyRecover, AddsTheAmountWithin0AndTheBaseMaximum) {
    if (IsSkipped()) return;
    const EnemyRecoverRow& row = GetParam();
    engine::Object* member = party->GetMainMemberList()[0];
    auto& record = *member->GetComponent<PcData>()->Data;
    // Overwrites the HP the party started with, so each row begins from its own value.
    record.SetHp(row.hp);
    member->GetComponent<PcActionNormal>()->Recover(row.amount);
    EXPECT_EQ(record.Hp(), row.expected);
}

// The maximum is 100, so 90 + 30 stops at 100 and 10 - 30 at 0. 99 + INT_MAX does not fit in 32
// bits and must still give 100 rather than wrap to a negative sum; 1 + INT_MIN fits and ends at 0.
INSTANTIATE_TEST_SUITE_P(Amounts, EnemyRecover,
                         testing::Values(EnemyRecoverRow{50, 30, 80}, EnemyRecoverRow{90, 30, 100},
                                         EnemyRecoverRow{10, -30, 0}, EnemyRecoverRow{0, 0, 0},
                                         EnemyRecoverRow{99, INT_MAX, 100}, EnemyRecoverRow{1, INT_MIN, 0}));

}  // namespace
