/*
 * Builds ranks through ChallengeRank::Create and reads back which icon objects are active. The
 * fixture registers the challenge views first; a test then creates a rank from a kind, a count and
 * a maximum, and compares short strings: the numbers of the kinds whose roots show, and one mark
 * per icon of a group.
 */
#include "events/challenge/ChallengeRank.h"

#include "events/challenge/ChallengeViews.h"
#include "shell/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = net::wire::ChallengeRankIconType;

/// The shown icons of a group as a row of marks: "xxx.." for three of five.
std::string Shown(const ChallengeRankIconGroup& group) {
    std::string marks;
    // A missing icon gives a dot just like an inactive one, so the string keeps one mark per slot.
    for (const auto& icon : group.Icons) marks += icon && icon->ActiveSelf() ? 'x' : '.';
    return marks;
}

class ChallengeRankTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        RegisterChallengeViews(test.runtime.Registry());
    }
    /// The kinds whose roots show, as their numbers.
    static std::string ShownKinds(const ChallengeRank& rank) {
        std::string kinds;
        for (int kind = 1; kind <= 4; ++kind)
            if (rank.IconGroup(static_cast<Kind>(kind)).Root->ActiveSelf()) kinds += std::to_string(kind);
        return kinds;
    }
};

TEST_F(ChallengeRankTest, ShowsOnlyItsKindWithItsCountAndTheEmptySlotsOnlyWhenAsked) {
    ChallengeRank* rank = ChallengeRank::Create(Kind::Gold, 3, 5);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(ShownKinds(*rank), "3");
    EXPECT_EQ(Shown(rank->IconGroup(Kind::Gold)), "xxx..");
    EXPECT_FALSE(rank->EmptyIconGroup().Root->ActiveSelf());
    // The slots' own icons are already set at creation; this call switches the root above them.
    rank->SetEmptyIconVisibles(true);
    EXPECT_TRUE(rank->EmptyIconGroup().Root->ActiveSelf());
    EXPECT_EQ(Shown(rank->EmptyIconGroup()), "xxxxx");
}

struct CountCase {
    int32_t count;
    int32_t max;
    const char* icons;
    const char* slots;
};

class ChallengeRankCounts : public ChallengeRankTest, public testing::WithParamInterface<CountCase> {};

TEST_P(ChallengeRankCounts, AreHeldToFiveIcons) {
    ChallengeRank* rank = ChallengeRank::Create(Kind::Bronze, GetParam().count, GetParam().max);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(Shown(rank->IconGroup(Kind::Bronze)), GetParam().icons);
    EXPECT_EQ(Shown(rank->EmptyIconGroup()), GetParam().slots);
}

// 7 of 9 is cut to five icons over five slots, 0 of 0 lights nothing, and 2 of 3 lights two icons
// over three slots.
INSTANTIATE_TEST_SUITE_P(Counts, ChallengeRankCounts,
                         testing::Values(CountCase{7, 9, "xxxxx", "xxxxx"}, CountCase{0, 0, ".....", "....."},
                                         CountCase{2, 3, "xx...", "xxx.."}));

TEST_F(ChallengeRankTest, TypeZeroShowsNoKindOnlyTheEmptySlotsWhenMadeVisible) {
    // Zero lies outside the four kinds, yet Create still returns a rank, and the maximum of 4
    // still fills four slots.
    ChallengeRank* rank = ChallengeRank::Create(static_cast<Kind>(0), 3, 4);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(ShownKinds(*rank), "");
    rank->SetEmptyIconVisibles(true);
    EXPECT_EQ(Shown(rank->EmptyIconGroup()), "xxxx.");
}

}  // namespace
