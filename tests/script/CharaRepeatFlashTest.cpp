#include "script/CharaRepeatFlash.h"

#include "PaintedBody.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct CharaRepeatFlashTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    void ExpectFlash(float additive, float alpha) const {
        EXPECT_NEAR(body.additive.r, additive, 1e-5);
        EXPECT_NEAR(body.additive.b, additive, 1e-5);
        EXPECT_EQ(body.additive.a, 0);
        EXPECT_NEAR(body.color.a, alpha, 1e-5);
    }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("c00001");
    script_test::PaintedBody& body = object.AddComponent<script_test::PaintedBody>();
};

TEST_F(CharaRepeatFlashTest, BrightensAndFadesOverFourTenthsOfASecondAndBackWithoutEnd) {
    object.AddComponent<CharaRepeatFlash>();
    // The first half is added in the first frame and first written in the second; it reaches its end
    // 0.4 s (12 steps) later. The base's wait goes on two steps after its count-down, so each half
    // starts 15 frames after the one before.
    test.Step(2);
    ExpectFlash(0, 1);
    test.Step(6);
    ExpectFlash(0.3f, 0.65f);
    test.Step(6);
    ExpectFlash(0.6f, 0.3f);
    test.Step(9);
    ExpectFlash(0.3f, 0.65f);
    test.Step(6);
    ExpectFlash(0, 1);
    test.Step(15);
    ExpectFlash(0.6f, 0.3f);
}

TEST_F(CharaRepeatFlashTest, StopsWithTheBehaviour) {
    auto& flash = object.AddComponent<CharaRepeatFlash>();
    test.Step(5);
    flash.SetEnabled(false);
    test.Step(40);
    const auto writes = body.additives.size();
    test.Step(40);
    EXPECT_EQ(body.additives.size(), writes) << "no new half starts while the flash is off";
}

}  // namespace
