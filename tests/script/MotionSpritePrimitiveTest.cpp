/*
 * Builds one sprite frame, reads every value back and then checks which of them its clean-up
 * clears.
 */
#include "script/MotionSpritePrimitive.h"

#include "net/request/ResultScreens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MotionSpritePrimitiveTest, KeepsWhatItWasMadeWithAndItsCleanUpKeepsOnlyTheAlphaAndTheRectangle) {
    const auto sprite = std::make_shared<engine::Sprite>();
    const auto alpha = std::make_shared<engine::Sprite>();
    const engine::Rect rect{4, 8, 64, 32};
    // The number and scene are given values that can be told from cleared ones, and the two
    // sprites are separate objects, so a mix-up of sprite and alpha would show.
    MotionSpritePrimitive frame("c00003", "atk", 7, sprite, alpha, rect, ResultScreens::SceneBattle);
    EXPECT_EQ(frame.Scene(), ResultScreens::SceneBattle);
    EXPECT_EQ(frame.CharaName(), "c00003");
    EXPECT_EQ(frame.MotionName(), "atk");
    EXPECT_EQ(frame.No(), 7);
    EXPECT_EQ(frame.Sprite(), sprite);
    EXPECT_EQ(frame.Alpha(), alpha);

    frame.cleanup();
    EXPECT_EQ(frame.CharaName(), "");
    EXPECT_EQ(frame.MotionName(), "");
    EXPECT_EQ(frame.No(), 0);
    EXPECT_EQ(frame.Sprite(), nullptr);
    // The alpha sprite outlives the clean-up although the main sprite is let go.
    EXPECT_EQ(frame.Alpha(), alpha);
    EXPECT_EQ(frame.Rect().x, 4);
    EXPECT_EQ(frame.Rect().height, 32);
    EXPECT_EQ(frame.Scene(), ResultScreens::SceneBattle);
}

}  // namespace
