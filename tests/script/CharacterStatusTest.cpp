#include "script/CharacterStatus.h"

#include "engine/Object.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <array>

namespace {

/// A combatant of 100 HP, attack 30 and defence 12, without buffs.
struct Fighter final : TemporaryBattleStatusBase {
    Fighter() { SetHp(100); }
    int32_t BaseMaxHp() const override { return 100; }
    int32_t BaseAttack() const override { return 30; }
    int32_t BaseDefense() const override { return 12; }
    int32_t BaseCriticalProb() const override { return 0; }
    int32_t BaseStunProb() const override { return 0; }
    int32_t BaseStunAtkProb() const override { return 0; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return {}; }
};

struct CharacterStatusTest : testing::Test {
    testing_support::TestRuntime test;
    CharacterStatus& status = test.Create("c00001").AddComponent<CharacterStatus>();
    std::shared_ptr<Fighter> record = std::make_shared<Fighter>();
};

TEST_F(CharacterStatusTest, ReadsTheBoundRecordsValues) {
    EXPECT_EQ(status.HP(), 0);
    status.AttachReferenceDataObject(record);
    EXPECT_EQ(status.ReferenceDataObject(), record);
    EXPECT_EQ(status.HP(), 100);
    EXPECT_EQ(status.MaxHp(), 100);
    EXPECT_EQ(status.Attack(), record->Attack());
    EXPECT_EQ(status.Defence(), record->Defense());
    EXPECT_FALSE(status.IsDied());
}

TEST_F(CharacterStatusTest, DamageStopsAtNoHpAndTheCharacterHasDied) {
    status.AttachReferenceDataObject(record);
    status.Damage(30);
    EXPECT_EQ(status.HP(), 70);
    status.Damage(500);
    EXPECT_EQ(status.HP(), 0);
    EXPECT_TRUE(status.IsDied());
    status.SetHP(20);
    status.Damage(INT32_MIN);
    EXPECT_EQ(status.HP(), 100) << "a negative damage heals up to the maximum and never wraps";
}

TEST_F(CharacterStatusTest, TheCanvasPositionFollowsTheObjectEachFrame) {
    status.AttachReferenceDataObject(record);
    status.GetObject().SetLocalPosition({10, 20, 3});
    test.Step();
    EXPECT_EQ(record->CanvasPosition(), (std::array<float, 3>{10, 20, 3}));
    status.GetObject().SetLocalPosition({-5, 1, 0});
    test.Step();
    EXPECT_EQ(record->CanvasPosition(), (std::array<float, 3>{-5, 1, 0}));
}

}  // namespace
