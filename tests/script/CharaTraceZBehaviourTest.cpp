/*
 * Checks that the behaviour takes its target's z plus an offset (3 - 0.5 = 2.5), leaves x and y
 * alone, and removes itself once the target is gone, keeping the last depth.
 */
#include "script/CharaTraceZBehaviour.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(CharaTraceZBehaviour, KeepsTheTargetsDepthPlusTheOffsetUntilTheTargetGoes) {
    testing_support::TestRuntime test;
    engine::Object& target = test.Create("target");
    engine::Object& object = test.Create("effect");
    object.SetLocalPosition({5, 6, 0});
    target.SetLocalPosition({1, 2, 3});
    auto& trace = object.AddComponent<CharaTraceZBehaviour>();
    trace.SetTarget(&target);
    trace.SetOffset(-0.5f);
    test.Step();
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{5, 6, 2.5f}));
    // Destroy is deferred to the end of the coming step, so the behaviour can notice the loss only
    // in the step after it.
    test.runtime.Destroy(target);
    test.Step();
    EXPECT_NE(object.GetComponent<CharaTraceZBehaviour>(), nullptr) << "the target goes at the end of this frame";
    test.Step();
    EXPECT_EQ(object.GetComponent<CharaTraceZBehaviour>(), nullptr) << "it removes itself in the next frame";
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{5, 6, 2.5f}));
}

}  // namespace
