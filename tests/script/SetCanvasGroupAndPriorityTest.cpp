/*
 * Checks what SetCanvasGroupAndPriority does to an enemy placed under a canvas: its own canvas,
 * its sorting order and its depth. One test body runs for each combination of an existing canvas,
 * a depth placement and a z value. It reads the state directly after Setup, then steps one frame
 * where a depth placement is present, because that component moves the object again.
 */
#include "script/SetCanvasGroupAndPriority.h"

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "script/CharaPosZSetBehaviour.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// The two flags say which components the enemy has before Setup is called.
struct CanvasPlacementCase {
    const char* what;
    bool ownCanvas;
    bool depthPlacement;
    float z;
    std::optional<float> offset;  // the depth placement's offset afterwards; none without one
    friend void PrintTo(const CanvasPlacementCase& c, std::ostream* os) { *os << c.what; }
};

struct SetCanvasGroupAndPriorityTest : testing::TestWithParam<CanvasPlacementCase> {
    testing_support::TestRuntime test;
    engine::Object& root = test.Create("CanvasBg");
    engine::Object& enemy = test.Create("enemy", &root);
};

TEST_P(SetCanvasGroupAndPriorityTest, DrawsOverItsParentsInTheGivenOrderAtTheBossDepth) {
    const CanvasPlacementCase& c = GetParam();
    // The parent's order differs from the 8 expected below, so an enemy that merely followed its
    // parent would fail.
    root.AddComponent<engine::Canvas>().SetSortingOrder(2);
    engine::Canvas* own = c.ownCanvas ? &enemy.AddComponent<engine::Canvas>() : nullptr;
    CharaPosZSetBehaviour* depth = c.depthPlacement ? &enemy.AddComponent<CharaPosZSetBehaviour>() : nullptr;
    // x and y must survive Setup, while z starts at 4, unlike any case's z, so that the change
    // shows.
    enemy.SetLocalPosition({12, -30, 4});

    enemy.AddComponent<SetCanvasGroupAndPriority>().Setup(SetCanvasGroupAndPriority::BATTLE_BOSS_BEFORE, c.z);

    ASSERT_EQ(enemy.GetComponents<engine::Canvas>().size(), 1u) << "one canvas, added only when missing";
    const auto& canvas = *enemy.GetComponent<engine::Canvas>();
    if (own) {
        EXPECT_EQ(&canvas, own);
    }
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.SortingOrder(), 8);
    EXPECT_EQ(canvas.EffectiveSortingOrder(), 8);
    EXPECT_EQ(enemy.LocalPosition().x, 12);
    EXPECT_EQ(enemy.LocalPosition().y, -30);
    EXPECT_EQ(enemy.LocalPosition().z, c.z);
    if (c.offset) {
        ASSERT_NE(depth, nullptr);
        // The offset is compared with its own value, not with z: in the case with z 50, the
        // position is 50 after Setup while the offset is 105.
        EXPECT_EQ(depth->OffsetZ, *c.offset);
        test.Step();
        // One step replaces the z from Setup: with y at -30 the result is 102, also in the case
        // that passed 50.
        EXPECT_NEAR(enemy.LocalPosition().z, 105 - 3, 1e-4) << "the depth placement lays it from the offset";
    }
}

// Only the case with z 50 tells the passed z and the fixed offset apart; in the others with a
// depth placement both are 105.
INSTANTIATE_TEST_SUITE_P(
    Placements, SetCanvasGroupAndPriorityTest,
    testing::Values(CanvasPlacementCase{"a canvas is added", false, true, 105, 105.0f},
                    CanvasPlacementCase{"its own canvas is kept", true, true, 105, 105.0f},
                    CanvasPlacementCase{"the offset is the constant whatever z", false, true, 50, 105.0f},
                    CanvasPlacementCase{"without depth placement canvas and position only", false, false, 105,
                                        std::nullopt}),
    testing_support::NameFromWhat{});

}  // namespace
