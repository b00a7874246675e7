/*
 * Checks a seedable generator by drawing from it and looking at bounds and repeatability, not at
 * particular numbers. Integer ranges exclude their upper end while float ranges include both. The
 * seeding tests compare long mixed sequences, so that a seed, a reseed or a restart has to
 * reproduce the full state shared by the different kinds of draw.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Enough draws that missing one of seven equally likely values is practically impossible.
constexpr int Draws = 20000;

TEST(RandomTest, IntegerRangeStaysBelowTheExclusiveEndAndReachesEveryValue) {
    Random random(7);
    std::set<int32_t> seen;
    for (int i = 0; i < Draws; ++i) {
        const int32_t value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // From -3 up to but not including 4 there are seven integers: -3 to 3.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, FullIntegerRangeDoesNotOverflow) {
    Random random(7);
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // The width of this range is 4294967295, which does not fit in int32_t, so the generator has
    // to compute it in a wider or unsigned type.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(Min, Max), Max);
}

TEST(RandomTest, FloatDrawsStayWithinTheirInclusiveBounds) {
    Random random(11);
    for (int i = 0; i < Draws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = random.Range(-2.5f, 7.25f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 7.25f);
        // Bounds given in reverse are accepted for floats and cover the same interval. Integers
        // differ: a reversed range yields its first argument.
        const float swapped = random.Range(3.0f, 1.0f);
        ASSERT_GE(swapped, 1.0f);
        ASSERT_LE(swapped, 3.0f);
    }
}

// Interleaves the three kinds of draw, 150 values in all, so a kind that kept state of its own
// across a reseed would show up. The integers below 1000 are exact as floats.
std::vector<float> MixedDraws(Random& random) {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(random.Range(0, 1000)));
        draws.push_back(random.Range(-1.0f, 1.0f));
        draws.push_back(random.Value());
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random first(1234);
    Random second(1234);
    EXPECT_EQ(MixedDraws(first), MixedDraws(second));
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
    Random random(99);
    const auto before = MixedDraws(random);
    random.Seed(99);
    EXPECT_EQ(MixedDraws(random), before);
    random.Seed(100);
    EXPECT_NE(MixedDraws(random), before);
}

TEST(RandomTest, RestartGoesBackToTheLastSeedAndLeavesAnEntropySeededGeneratorGoingOn) {
    Random seeded(99);
    const auto first = MixedDraws(seeded);
    // Moves the generator further on, so the restart has a distance to go back.
    MixedDraws(seeded);
    seeded.Restart();
    EXPECT_EQ(MixedDraws(seeded), first);
    seeded.Seed(100);
    const auto reseeded = MixedDraws(seeded);
    seeded.Restart();
    EXPECT_EQ(MixedDraws(seeded), reseeded);

    Random entropy;
    const auto drawn = MixedDraws(entropy);
    entropy.Restart();
    // Without an explicit seed there is nothing to go back to, so the sequence continues. An equal
    // run of 150 values by chance is negligible.
    EXPECT_NE(MixedDraws(entropy), drawn);
}

struct DegenerateIntCase {
    int32_t min, maxExclusive;
};

class RandomDegenerateRangeTest : public testing::TestWithParam<DegenerateIntCase> {};

TEST_P(RandomDegenerateRangeTest, EmptyIntegerRangeGivesMin) {
    Random random(5);
    EXPECT_EQ(random.Range(GetParam().min, GetParam().maxExclusive), GetParam().min);
}

// Covers equal bounds, reversed bounds and the widest reversal, where subtracting the two would
// overflow int32_t.
INSTANTIATE_TEST_SUITE_P(Edges, RandomDegenerateRangeTest,
                         testing::Values(DegenerateIntCase{5, 5}, DegenerateIntCase{5, 2}, DegenerateIntCase{0, -1},
                                         DegenerateIntCase{std::numeric_limits<int32_t>::max(),
                                                           std::numeric_limits<int32_t>::min()}));

TEST(RandomTest, SingleValueRangesGiveThatValue) {
    Random random(5);
    EXPECT_EQ(random.Range(4, 5), 4);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace engine
