/*
 * Checks that both canvas lookups return the very object that was created, compared by address,
 * and null when no such object exists.
 */
#include "ui/SceneCanvases.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct SceneCanvasesTest : testing::Test {
    testing_support::TestRuntime test;
};

TEST_F(SceneCanvasesTest, FindsTheCanvasesAtTheRootOfThePlainBaseScene) {
    engine::Object& system = test.Create("SystemCanvas");
    engine::Object& main = test.Create("MainCanvas");
    EXPECT_EQ(SceneCanvases::SystemCanvas(), &system);
    EXPECT_EQ(SceneCanvases::MainCanvas(), &main);
}

TEST_F(SceneCanvasesTest, PrefersTheCanvasesBelowTheirAdjustingParents) {
    // This root object is created first and shares the name, so a lookup that took the first match
    // by name would return it instead of the nested one.
    test.Create("SystemCanvas");
    engine::Object& system = test.Create("SystemCanvas", &test.Create("SystemAdjustmentCanvas"));
    engine::Object& main = test.Create("MainCanvas", &test.Create("MainAdjustmentCanvas"));
    EXPECT_EQ(SceneCanvases::SystemCanvas(), &system);
    EXPECT_EQ(SceneCanvases::MainCanvas(), &main);
}

TEST_F(SceneCanvasesTest, AnswersNoneWithoutThem) {
    test.Create("Other");
    EXPECT_EQ(SceneCanvases::SystemCanvas(), nullptr);
    EXPECT_EQ(SceneCanvases::MainCanvas(), nullptr);
}

}  // namespace
