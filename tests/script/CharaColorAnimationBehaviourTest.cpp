/*
 * Tints a body over time and checks what lands in its colour: beside an alpha fade writing to the
 * same body, held after its end, and on an object without a body. Red, green and blue come from
 * the tint, while the alpha is left to the other animation.
 */
#include "script/CharaColorAnimationBehaviour.h"

#include "PaintedBody.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using script_test::PaintedBody;

struct CharaColorAnimationBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("m00001");
    PaintedBody& body = object.AddComponent<PaintedBody>();
};

TEST_F(CharaColorAnimationBehaviourTest, TintsTheBodysColourAndKeepsTheAlphaAnAlphaAnimationWritesMeanwhile) {
    body.color = {1, 1, 1, 1};
    object.AddComponent<CharaAlphaAnimationBehaviour>().setData(0, 0.4f, nullptr);
    object.AddComponent<CharaColorAnimationBehaviour>().setData({0, 0.5f, 1, 0.2f}, 0.4f);
    test.Step(7);
    // Half of the 0.4 s has passed: red goes from 1 to 0 and stands at 0.5, green goes from 1 to
    // 0.5 and stands at 0.75. A tint that also wrote its alpha of 0.2 would show 0.6 there.
    EXPECT_NEAR(body.color.r, 0.5f, 1e-5);
    EXPECT_NEAR(body.color.g, 0.75f, 1e-5);
    EXPECT_NEAR(body.color.b, 1, 1e-5);
    EXPECT_NEAR(body.color.a, 0.5f, 1e-5) << "the alpha animation's alpha, not the colour's";
    test.Step(7);
    EXPECT_NEAR(body.color.r, 0, 1e-5);
    EXPECT_NEAR(body.color.a, 0, 1e-5);
    EXPECT_EQ(object.GetComponent<CharaColorAnimationBehaviour>(), nullptr);
}

TEST_F(CharaColorAnimationBehaviourTest, OverNoTimeTheEndColourComesAtTheFirstStepAndAHeldOneStays) {
    auto& tint = object.AddComponent<CharaColorAnimationBehaviour>();
    tint.EndDestroy = false;
    tint.setData({0.25f, 0.5f, 0.75f, 1}, 0);
    EXPECT_EQ(body.color, engine::Color::White()) << "nothing is written at set-up";
    test.Step();
    EXPECT_EQ(body.color, (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    // Painting over the tint shows that the held component goes on writing its end colour after
    // its time is up.
    body.color = engine::Color::Black();
    test.Step(3);
    EXPECT_EQ(body.color, (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_NE(object.GetComponent<CharaColorAnimationBehaviour>(), nullptr);
}

TEST_F(CharaColorAnimationBehaviourTest, WithoutABodyNothingIsTinted) {
    engine::Object& bare = test.Create("Bare");
    bare.AddComponent<CharaColorAnimationBehaviour>().setData(engine::Color::Black(), 0);
    // With a body, a duration of 0 would be over in the first step. Without one the component
    // neither finishes nor removes itself.
    test.Step(2);
    EXPECT_NE(bare.GetComponent<CharaColorAnimationBehaviour>(), nullptr) << "it waits for a body";
}

}  // namespace
