/*
 * Checks that a character's status component passes reads and damage on to a shared record, and
 * writes the object's position back into it. Until a record is attached the hit points read 0, so
 * the tests attach one first.
 */
#include "script/CharacterStatus.h"

#include "FighterStatus.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct CharacterStatusTest : testing::Test {
    testing_support::TestRuntime test;
    // Built from the runtime above, so the order of these members matters.
    CharacterStatus& status = test.Create("c00001").AddComponent<CharacterStatus>();
    std::shared_ptr<script_test::FighterStatus> record = std::make_shared<script_test::FighterStatus>(100);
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
    // 70 - 500 would be negative; the value stops at 0, and that counts as died.
    status.Damage(500);
    EXPECT_EQ(status.HP(), 0);
    EXPECT_TRUE(status.IsDied());
    status.SetHP(20);
    // In 32 bits 20 - INT32_MIN would overflow, as 2147483668 is above the largest int; the result
    // is held at the maximum, 100.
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
