/*
 * Checks how BattleField attaches a ScrollBgMaterialManager to a background canvas and then reads
 * and moves it there, and that its UI slides create nothing without a battle view.
 */
#include "battle/flow/BattleField.h"

#include "battle/flow/ScrollBgMaterialManager.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleField, GivesACanvasOneWorldSwitcherAndAnswersForIt) {
    testing_support::TestRuntime test;
    engine::Object& canvas = test.Create("CanvasBg");
    BattleField field;
    // Without a switcher there is no answer, and setting a centre is accepted too.
    EXPECT_EQ(field.IsBgWorldNormal(canvas), std::nullopt);
    field.SetBgWorldCenter(canvas, {1, 2});
    ASSERT_TRUE(field.AddBgWorldSwitcher(canvas));
    // Adding again also succeeds, but keeps the existing component.
    ASSERT_TRUE(field.AddBgWorldSwitcher(canvas));
    EXPECT_EQ(canvas.GetComponents<ScrollBgMaterialManager>().size(), 1u);
    EXPECT_EQ(field.IsBgWorldNormal(canvas), true);
    field.SetBgWorldCenter(canvas, {30, -40});
    EXPECT_EQ(canvas.GetComponent<ScrollBgMaterialManager>()->Center, (engine::Vector2{30, -40}));
}

TEST(BattleField, SlidesNothingWithoutABattleView) {
    testing_support::TestRuntime test;
    BattleField field;
    field.UIOutBoss();
    field.SlideInUI(true);
    EXPECT_TRUE(test.runtime.Roots().empty());
}

}  // namespace
