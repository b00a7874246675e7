// The experience curve of characters and equipment.

#include "content/StatusCalculate.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ExpCase {
    int32_t level;
    double baseExp;
    int32_t require;
    int32_t requireBase;
};

class StatusCalculateRequireExp : public testing::TestWithParam<ExpCase> {};

TEST_P(StatusCalculateRequireExp, RoundsTheCurveAndTriplesItFromLevelSeventySix) {
    EXPECT_EQ(StatusCalculate::GetRequireExp(GetParam().level, GetParam().baseExp), GetParam().require);
    EXPECT_EQ(StatusCalculate::GetRequireExpBase(GetParam().level, GetParam().baseExp), GetParam().requireBase);
}

INSTANTIATE_TEST_SUITE_P(Levels, StatusCalculateRequireExp,
                         testing::Values(ExpCase{0, 1000, 0, 0}, ExpCase{10, 1000, 76, 76},
                                         ExpCase{70, 1000, 1473, 1473}, ExpCase{75, 1000, 1662, 1662},
                                         ExpCase{76, 1000, 5103, 1701}, ExpCase{10, 0, 0, 0}));

TEST(StatusCalculate, SaturatesInsteadOfOverflowing) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(StatusCalculate::GetRequireExpBase(70, 1e12), Max);
    EXPECT_EQ(StatusCalculate::GetRequireExp(76, 1e9), Max);
    EXPECT_EQ(StatusCalculate::GetRequireExp(76, -1e9), std::numeric_limits<int32_t>::min());
}

TEST(StatusCalculate, ARequiredExperienceListStopsAtItsLongestLengthWhateverTheCap) {
    const auto list = StatusCalculate::GetRequireExpList(std::numeric_limits<int32_t>::max(), 1000);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(StatusCalculate::MaxRequireExpListLength));
    EXPECT_EQ(list.back(), StatusCalculate::GetRequireExp(StatusCalculate::MaxRequireExpListLength - 1, 1000));
    EXPECT_EQ(StatusCalculate::GetRequireExpList(80, 1000).size(), 80u);
    EXPECT_TRUE(StatusCalculate::GetRequireExpList(std::numeric_limits<int32_t>::min(), 1000).empty());
}

}  // namespace
