/*
 * Runs a looping fade next to a single fade on the same object and checks, frame by frame, that at
 * most one fade component exists at a time and that the alpha keeps swinging between 0 and 1.
 */
#include "script/AlplhaLoop.h"

#include "PaintedBody.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AlplhaLoopTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("icon");
    script_test::PaintedBody& body = object.AddComponent<script_test::PaintedBody>();
};

TEST_F(AlplhaLoopTest, FadesOutAndInOneAnimationAtATimeAfterAnyOtherFadeHasEnded) {
    object.AddComponent<CharaAlphaAnimationBehaviour>().setData(0.5f, 0.2f, nullptr);
    object.AddComponent<AlplhaLoop>().Setup(0.1f, 0.2f);
    std::vector<float> lows, highs;
    bool sawLow = false;
    for (int frame = 0; frame < 90; ++frame) {
        test.Step();
        ASSERT_LE(object.GetComponents<CharaAlphaAnimationBehaviour>().size(), 1u) << "frame " << frame;
        // A low counts only if none has been seen since the last high, so an alpha resting at 0
        // for several frames adds one entry. Values between the two thresholds leave sawLow
        // unchanged.
        if (body.color.a < 1e-5f && !sawLow) lows.push_back(static_cast<float>(frame));
        if (body.color.a > 1 - 1e-5f && sawLow) highs.push_back(static_cast<float>(frame));
        sawLow = body.color.a < 1e-5f ? true : body.color.a > 1 - 1e-5f ? false : sawLow;
    }
    EXPECT_GE(lows.size(), 2u) << "it keeps looping";
    EXPECT_GE(highs.size(), 2u);
    EXPECT_GT(lows.front(), 6) << "the first fade out waits for the other fade to end";
}

}  // namespace
