/*
 * Feeds the paging timer clock times worked out by hand, so no scene and no real waiting is
 * needed. Restart marks the start of the wait, Frame answers wait or turn for one moment, and the
 * dot and stop conversions are checked apart from the clock.
 */
#include "gacha/GachaPaging.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GachaPagingTest, ThePagesTurnInTheFirstFrameAfterMoreThanSixSecondsOnlyWhileFree) {
    struct Case {
        const char* name;
        bool detailAnim, pagesActive;
        bool dragAt3;
        int turnFrame;  // -1: none within 12 s
    };
    const std::vector<Case> cases = {
        {"free", true, true, false, 193},  // 6 s is frame 192; the turn needs more
        {"a popup is open", false, true, false, -1},
        {"the pages are inactive", true, false, false, -1},
        {"a drag restarts the wait", true, true, true, 289},
    };
    constexpr float Frame = 1.0f / 32;  // exact in binary, so that 6 s falls on a frame
    for (const auto& c : cases) {
        GachaPaging paging;
        paging.Restart(0);
        int turned = -1;
        for (int frame = 1; frame <= 384 && turned < 0; ++frame) {
            // The drag lasts one frame, at 96 / 32 = 3 s. The new wait ends at 9 s, frame 288, so
            // the turn comes on 289.
            const bool dragging = c.dragAt3 && frame == 96;
            if (paging.Frame(c.detailAnim, c.pagesActive, dragging, frame * Frame) == GachaPaging::Step::Turn)
                turned = frame;
        }
        EXPECT_EQ(turned, c.turnFrame) << c.name;
    }
}

TEST(GachaPagingTest, ATurnRestartsTheWait) {
    GachaPaging paging;
    paging.Restart(10);
    EXPECT_EQ(paging.Frame(true, true, false, 16), GachaPaging::Step::Wait) << "exactly six seconds";
    EXPECT_EQ(paging.Frame(true, true, false, 16.5f), GachaPaging::Step::Turn);
    EXPECT_EQ(paging.LastTime(), 16.5f);
    // The wait counts from 16.5 here, so 3.5 s have passed; counted from 10 it would turn.
    EXPECT_EQ(paging.Frame(true, true, false, 20), GachaPaging::Step::Wait);
}

TEST(GachaPagingTest, ADotNamesTheStopAfterIt) {
    EXPECT_EQ(GachaPaging::StopOfDot(0), 1);
    EXPECT_EQ(GachaPaging::StopOfDot(3), 4);
    EXPECT_EQ(GachaPaging::DotOfStop(0), std::nullopt) << "the loop's copy of the last page";
    EXPECT_EQ(GachaPaging::DotOfStop(1), 0);
    EXPECT_EQ(GachaPaging::DotOfStop(5), 4);
}
