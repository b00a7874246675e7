// The indicator popup without a request: shown at once, closed once, and handing its icon position on.
#include "net/request/NetworkIndicatorUIOnly.h"

#include "RecordingSeams.h"
#include "net/request/NetworkIndicator.h"

#include <gtest/gtest.h>

namespace {

struct NetworkIndicatorUIOnlyTest : testing::Test {
    // The last icon time is static state of NetworkIndicator, so a value left by one test would
    // become the next popup's start time.
    void SetUp() override { NetworkIndicator::Reset(); }
    void TearDown() override { NetworkIndicator::Reset(); }
    net_request_test::RecordingSeams seams;
};

TEST_F(NetworkIndicatorUIOnlyTest, ClosingTwiceStartsOneDisappearSequence) {
    const auto indicator = NetworkIndicatorUIOnly::Create();
    EXPECT_EQ(seams.popups.indicators.created, 1);
    EXPECT_FALSE(indicator->IsDisappearing());
    indicator->Disappear();
    indicator->Disappear();
    EXPECT_TRUE(indicator->IsDisappearing());
    // This counts calls that reach the popup, repeats included, so 1 shows that the second
    // Disappear stopped in the indicator.
    EXPECT_EQ(seams.popups.indicators.disappearCalls, 1);
}

TEST_F(NetworkIndicatorUIOnlyTest, HandsTheIconPositionToTheNextRequestIndicator) {
    NetworkIndicator::SetLastAnimationTime(2.0f);
    NetworkIndicatorUIOnly::Create()->Disappear();
    // The view started at 2.0 and reports 0.5 more when asked, so closing leaves 2.5 for the next
    // view.
    EXPECT_FLOAT_EQ(NetworkIndicator::LastAnimationTime(), 2.5f);
    const auto uiOnly = NetworkIndicatorUIOnly::Create();
    EXPECT_EQ(seams.popups.indicators.startTimes, (std::vector<float>{2.0f, 2.5f}));
}

}  // namespace
