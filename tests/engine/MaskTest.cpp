/*
 * Nests two overlapping masks and checks that a descendant is clipped to their shared area, and
 * that disabling one widens it again.
 */
#include "engine/Mask.h"

#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

TEST(Mask, ClipsToTheIntersectionOfTheMasksAbove) {
    testing_support::TestRuntime test;
    auto& canvas = MakeCanvas(test.runtime, {800, 600});
    auto& outer = MakeRect(canvas, "Outer", {200, 200});           // 300..500 x 200..400
    outer.GetObject().AddComponent<engine::Mask>();
    auto& inner = MakeRect(outer.GetObject(), "Inner", {200, 200}, {100, 0});  // 400..600 x 200..400
    inner.GetObject().AddComponent<engine::Mask>();
    auto& leaf = MakeRect(inner.GetObject(), "Leaf", {10, 10});

    // With no mask on it or above it, an object has no clip rectangle at all, rather than an empty
    // one.
    EXPECT_FALSE(engine::Mask::ClipRect(canvas).has_value());
    const auto clip = engine::Mask::ClipRect(leaf.GetObject());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, (engine::Rect{400, 200, 100, 200}));
    EXPECT_TRUE(engine::Mask::IsPointVisible(leaf.GetObject(), {450, 300}));
    // This point lies inside the inner mask (400..600) but outside the outer one (300..500).
    EXPECT_FALSE(engine::Mask::IsPointVisible(leaf.GetObject(), {550, 300}));

    inner.GetObject().GetComponent<engine::Mask>()->SetEnabled(false);
    // x = 320 is only within the outer mask, so it shows once the inner one stops clipping.
    EXPECT_TRUE(engine::Mask::IsPointVisible(leaf.GetObject(), {320, 300}));
}

}  // namespace
