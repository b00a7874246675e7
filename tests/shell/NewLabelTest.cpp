/*
 * Checks that a label plays its idle animation from a player below itself and not below the common
 * players' node, so that destroying the label ends the animation too.
 */
#include "shell/NewLabel.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

class NewLabelTest : public shell_testing::ViewTest {};

TEST_F(NewLabelTest, PlaysItsIdleAnimationUnderItself) {
    NewLabel* label = NewLabel::Create();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetObject().Find("NewLabel_IDLING"), nullptr);
    EXPECT_EQ(test.runtime.Find("ActionScriptPlayers/NewLabel_IDLING"), nullptr);
    EXPECT_TRUE(Borrows(NewLabel::BundlePath, *label));
}

TEST_F(NewLabelTest, TheIdleAnimationGoesWithTheLabel) {
    NewLabel* label = NewLabel::Create();
    ASSERT_NE(label, nullptr);
    test.Step(SectionFrames + 1);
    engine::Ref<engine::Object> player = label->GetObject().Find("NewLabel_IDLING");
    ASSERT_TRUE(player);
    test.runtime.Destroy(label->GetObject());
    // Destroy is followed by a frame before the Ref is expected to be empty.
    test.Step();
    EXPECT_FALSE(player);
}

}  // namespace
