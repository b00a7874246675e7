/*
 * Tests a component that carries its object along an arc from below sym001 to sym100 and then
 * starts over. The tests create the named symbols first, add the component and step frames. Its
 * public fields are read or overwritten between frames to check the path and the restart.
 */
#include "quest/map/SymbolToSymbolPos.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SymbolToSymbolPosCase {
    const char* what;
    bool first;
    bool last;
};

class SymbolToSymbolPosMissing : public testing::TestWithParam<SymbolToSymbolPosCase> {};

TEST_P(SymbolToSymbolPosMissing, StaysPutWhileAnEndIsMissing) {
    testing_support::TestRuntime test;
    if (GetParam().first) test.Create("sym001").SetLocalPosition({0, 100, 0});
    if (GetParam().last) test.Create("sym100").SetLocalPosition({400, 0, 0});
    engine::Object& sparkle = test.Create("sparkle");
    sparkle.SetLocalPosition({7, 8, 0});
    sparkle.AddComponent<SymbolToSymbolPos>();
    test.Step(3);
    // The object keeps its own place while an end is missing, but the 0.8 scale is applied all the
    // same.
    EXPECT_EQ(sparkle.Position(), (engine::Vector3{7, 8, 0}));
    EXPECT_EQ(sparkle.LocalScale(), (engine::Vector3{0.8f, 0.8f, 1}));
}

INSTANTIATE_TEST_SUITE_P(Ends, SymbolToSymbolPosMissing,
                         testing::Values(SymbolToSymbolPosCase{"Neither", false, false},
                                         SymbolToSymbolPosCase{"FirstOnly", true, false},
                                         SymbolToSymbolPosCase{"LastOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SymbolToSymbolPosTest, FlowsInAnArcFromBelowTheFirstSymbolToTheLastAndRestarts) {
    testing_support::TestRuntime test;
    test.Create("sym001").SetLocalPosition({0, 100, 0});
    test.Create("sym100").SetLocalPosition({400, 0, 0});
    engine::Object& sparkle = test.Create("sparkle");
    auto& mover = sparkle.AddComponent<SymbolToSymbolPos>();
    test.Step();
    EXPECT_FLOAT_EQ(mover.A, 168);
    EXPECT_GE(mover.Duration, 0.5f);
    EXPECT_LE(mover.Duration, 1.5f);
    EXPECT_EQ(mover.a, (engine::Vector3{0, 50, 0}));
    EXPECT_EQ(mover.b, (engine::Vector3{400, 0, 0}));

    // Read before the step, because the frame places the object from the value it had beforehand.
    // At f = 0.5 the height is 50 - 25 + 0.25 * 168 = 67.
    const float t = mover.t;
    test.Step();
    const float f = t / mover.Duration;
    EXPECT_NEAR(sparkle.Position().x, 400 * f, 1e-3f);
    EXPECT_NEAR(sparkle.Position().y, 50 - 50 * f + f * (1 - f) * 168, 1e-3f);

    // Puts the progress past the end, 100 against 99, so the next frame must restart. The bound on
    // t allows a start of up to 0.1 plus one frame of 1/30.
    mover.Duration = 99;
    mover.t = 100;
    test.Step();
    EXPECT_LE(mover.Duration, 1.5f) << "a new random duration once the end is passed";
    EXPECT_LE(mover.t, 0.1f + 1.0f / 30 + 1e-4f);
}

}  // namespace
