/*
 * Checks what the base body answers when no subclass gives it pictures or a skeleton, and how it
 * handles an optional shadow object. Scale is written straight to the shadow, while the offset
 * goes through the battle field port, which the fixture replaces with a recorder.
 */
#include "script/CharacterBodyBehaviour.h"

#include "script/BattleFieldPort.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct ShadowOffsets final : BattleFieldPort {
    void SetShadowOffset(engine::Object& shadow, engine::Vector3 offset) override {
        EXPECT_EQ(shadow.Name(), "Shadow");
        offsets.push_back(offset);
    }
    std::vector<engine::Vector3> offsets;
};

struct CharacterBodyBehaviourTest : testing::Test {
    void SetUp() override { SetBattleFieldPort(&field); }
    void TearDown() override { SetBattleFieldPort(nullptr); }
    ShadowOffsets field;
    testing_support::TestRuntime test;
    // Built from the runtime above it, so it must stay declared after that member.
    CharacterBodyBehaviour& body = test.Create("c00001").AddComponent<CharacterBodyBehaviour>();
};

// The motion counts as ended with length and speed 0, so code that waits for a motion's end does
// not hang on a base body.
TEST_F(CharacterBodyBehaviourTest, ABodyOfTheBaseHasNoMotion) {
    body.SetMotion("wait", 0);
    EXPECT_TRUE(body.IsMotionEnd());
    EXPECT_TRUE(body.IsMotionEnd("wait"));
    EXPECT_EQ(body.MotionSecTimeLength(), 0);
    EXPECT_EQ(body.MotionSecTime(), 0);
    EXPECT_EQ(body.MotionSpeed(), 0);
    EXPECT_EQ(body.getMotionName(), "");
    EXPECT_TRUE(body.GetMotionNames().empty());
    EXPECT_FALSE(body.GetMotionRepeat(true));
    EXPECT_FALSE(body.Step());
    EXPECT_EQ(body.GetMaterialColor(), engine::Color::White());
    EXPECT_EQ(body.GetMaterialAddiveColor(), engine::Color::Clear());
    EXPECT_EQ(body.GetHitLocalPosition(), engine::Vector3{});
    EXPECT_FALSE(body.IsMotionEndDestroy());
    EXPECT_TRUE(body.NextMotion.empty());
}

TEST_F(CharacterBodyBehaviourTest, TheShadowIsScaledAndOffsetOnlyWhileThereIsOne) {
    body.SetSahdowScale(2, 3);
    body.SetSahdowOffet(4, 5);
    // Nothing may reach the port before a shadow is set; afterwards both calls fill z with 1.
    EXPECT_TRUE(field.offsets.empty());
    engine::Object& shadow = test.Create("Shadow");
    body.SetShadowObject(&shadow);
    body.SetSahdowScale(2, 3);
    body.SetSahdowOffet(4, 5);
    EXPECT_EQ(shadow.LocalScale(), (engine::Vector3{2, 3, 1}));
    ASSERT_EQ(field.offsets.size(), 1u);
    EXPECT_EQ(field.offsets.front(), (engine::Vector3{4, 5, 1}));
    test.runtime.DestroyImmediate(shadow);
    EXPECT_EQ(body.ShadowObject(), nullptr) << "a shadow that is gone reads as none";
    // Must pass without touching the destroyed shadow.
    body.SetSahdowScale(1, 1);
}

}  // namespace
