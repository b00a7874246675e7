// The growth formulas: the experience curve, a stat at a level, the force rates and the worn stats.

#include "content/StatusCalculate.h"

#include "content/MasterData.h"
#include "content/MasterGameConstant.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct ExpCase {
    int32_t level;
    double baseExp;
    int32_t require;
    int32_t requireBase;
};

class StatusCalculateRequireExp : public testing::TestWithParam<ExpCase> {};

// The plain and the final requirement agree up to level 75. At 76 the rounded 1701 is tripled to
// 5103, while GetRequireExpBase still answers 1701.
TEST_P(StatusCalculateRequireExp, RoundsTheCurveAndTriplesItFromLevelSeventySix) {
    EXPECT_EQ(StatusCalculate::GetRequireExp(GetParam().level, GetParam().baseExp), GetParam().require);
    EXPECT_EQ(StatusCalculate::GetRequireExpBase(GetParam().level, GetParam().baseExp), GetParam().requireBase);
}

INSTANTIATE_TEST_SUITE_P(Levels, StatusCalculateRequireExp,
                         testing::Values(ExpCase{0, 1000, 0, 0}, ExpCase{10, 1000, 76, 76},
                                         ExpCase{70, 1000, 1473, 1473}, ExpCase{75, 1000, 1662, 1662},
                                         ExpCase{76, 1000, 5103, 1701}, ExpCase{10, 0, 0, 0}));

// Results beyond the range are held at the nearest limit, at the lower end as well. Converting
// such a double straight to int32_t would be undefined behaviour.
TEST(StatusCalculate, SaturatesInsteadOfOverflowing) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(StatusCalculate::GetRequireExpBase(70, 1e12), Max);
    EXPECT_EQ(StatusCalculate::GetRequireExp(76, 1e9), Max);
    EXPECT_EQ(StatusCalculate::GetRequireExp(76, -1e9), std::numeric_limits<int32_t>::min());
}

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();

struct LevelCase {
    int32_t min, max, level, maxLevel;
    int32_t value;
};

class StatusCalculateValueAtLevel : public testing::TestWithParam<LevelCase> {};

// The line climbs (max - min) / (maxLevel - 1) per level and the result is truncated. From 100 to
// 1000 over 79 steps, level 50 gives 100 + 49 × 11.39, about 658.2, so 658.
TEST_P(StatusCalculateValueAtLevel, FollowsTheLineFromMinAtLevelOneToMaxAtTheMaxLevel) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(StatusCalculate::GetIntValueAtLevel(c.min, c.max, c.level, c.maxLevel), c.value);
}

// Levels outside the line are extended and not clamped: 90 gives 1113 and 0 gives 88. With a max
// level of 1 or 0 there is no line to divide along, and max is returned.
INSTANTIATE_TEST_SUITE_P(
    Levels, StatusCalculateValueAtLevel,
    testing::Values(LevelCase{100, 1000, 50, 80, 658}, LevelCase{100, 1000, 1, 80, 100},
                    LevelCase{100, 1000, 80, 80, 1000}, LevelCase{100, 1000, 90, 80, 1113},  // beyond the line's end
                    LevelCase{100, 1000, 0, 80, 88},                                         // below min
                    LevelCase{100, 1000, 1, 1, 1000}, LevelCase{100, 1000, 5, 0, 1000},      // no line
                    LevelCase{0, IntMax, 100, 2, IntMax},                                    // saturates
                    LevelCase{0, IntMin, 100, 2, IntMin}));

TEST(StatusCalculate, RarityRateKnowsTheFourRaritiesAndTakesROtherwise) {
    EXPECT_EQ(StatusCalculate::RarityRate(Rarity::R), 110);
    EXPECT_EQ(StatusCalculate::RarityRate(Rarity::SR), 115);
    EXPECT_EQ(StatusCalculate::RarityRate(Rarity::UR), 120);
    EXPECT_EQ(StatusCalculate::RarityRate(Rarity::LE), 125);
    // A value outside the enum's known rarities takes the 110 of R.
    EXPECT_EQ(StatusCalculate::RarityRate(static_cast<Rarity>(9)), 110);
}

TEST(StatusCalculate, SkillRateIsTheLevelLessOneButTenAtTen) {
    // The rate jumps from 8 at level 9 to 10 at level 10 and stays there, so no level gives 9.
    // Level 0 gives 0, not -1.
    const std::vector<std::pair<int32_t, int32_t>> levelAndRate{{0, 0}, {1, 0}, {2, 1}, {9, 8}, {10, 10}, {11, 10}};
    for (const auto& [level, rate] : levelAndRate) EXPECT_EQ(StatusCalculate::SkillRate(level), rate) << level;
}

TEST(StatusCalculate, AwakeRateGivesFivePerAwakeningUpToThree) {
    // Counts outside the range are not clamped: 4 awakenings give 0 and not the 15 of three.
    const std::vector<std::pair<int32_t, int32_t>> countAndRate{{0, 0}, {1, 5}, {2, 10}, {3, 15}, {4, 0}, {-1, 0}};
    for (const auto& [count, rate] : countAndRate) EXPECT_EQ(StatusCalculate::AwakeRate(count), rate) << count;
}

TEST(StatusCalculate, CharaAwakeningRareReadsTheFirstAwakeningConstantAsAWholeNumber) {
    // The master tables are shared static state, so they are reset here and again at the end.
    MasterData::Reset();
    EXPECT_EQ(StatusCalculate::CharaAwakeningRare(0), 100);
    // With the constant missing, a first awakening throws, while count 0 answered 100 without
    // needing it.
    EXPECT_THROW((void)StatusCalculate::CharaAwakeningRare(1), std::out_of_range);
    MasterData::gameConstant()["AWAKE_CHARA_BASE_RATE_1"] =
        std::make_shared<const MasterGameConstant>("AWAKE_CHARA_BASE_RATE_1", "130");
    EXPECT_EQ(StatusCalculate::CharaAwakeningRare(1), 130);
    // Only a count of 1 reads the constant; 2 gives 0 even though the constant is now set.
    EXPECT_EQ(StatusCalculate::CharaAwakeningRare(2), 0);
    MasterData::gameConstant()["AWAKE_CHARA_BASE_RATE_1"] =
        std::make_shared<const MasterGameConstant>("AWAKE_CHARA_BASE_RATE_1", "1.1");
    EXPECT_EQ(StatusCalculate::CharaAwakeningRare(1), 0) << "not a whole number";
    MasterData::Reset();
}

TEST(StatusCalculate, AStatOnTheCharactersAttackTypeCountsAtOneHundredTenPercentTruncated) {
    // 15 at 110 percent is 16.5 and is cut to 16; likewise 95 gives 104.5 and so 104. A stat of
    // another type is left as it is, and the largest value stays at the limit instead of wrapping.
    EXPECT_EQ(StatusCalculate::StatAtAttackType(15, AttackType::Magic, AttackType::Magic), 16);
    EXPECT_EQ(StatusCalculate::StatAtAttackType(95, AttackType::Magic, AttackType::Magic), 104);
    EXPECT_EQ(StatusCalculate::StatAtAttackType(95, AttackType::Magic, AttackType::Attack), 95);
    EXPECT_EQ(StatusCalculate::StatAtAttackType(IntMax, AttackType::Attack, AttackType::Attack), IntMax);
}

TEST(StatusCalculate, ARequiredExperienceListStopsAtItsLongestLengthWhateverTheCap) {
    const auto list = StatusCalculate::GetRequireExpList(std::numeric_limits<int32_t>::max(), 1000);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(StatusCalculate::MaxRequireExpListLength));
    // The index is the level, starting at 0, so the last entry belongs to the length less one. A
    // cap of 80 thus covers levels 0 to 79.
    EXPECT_EQ(list.back(), StatusCalculate::GetRequireExp(StatusCalculate::MaxRequireExpListLength - 1, 1000));
    EXPECT_EQ(StatusCalculate::GetRequireExpList(80, 1000).size(), 80u);
    // A negative cap gives an empty list and is not turned into a huge unsigned length.
    EXPECT_TRUE(StatusCalculate::GetRequireExpList(std::numeric_limits<int32_t>::min(), 1000).empty());
}

}  // namespace
