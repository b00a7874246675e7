/*
 * Checks that version texts are read into four numbers, written back with as many numbers as were
 * given, and compared by value. Reading is lenient: bad parts become 0 instead of raising an
 * error.
 */
#include "sdk/core/Version.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Tessera::Version;

struct VersionCase {
    const char* text;
    std::array<int32_t, 4> numbers;
    const char* written;
};

class VersionOf : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionOf, ReadsNumbersAndKeepsTheirCount) {
    const Version version = Version::Of(GetParam().text);
    EXPECT_EQ((std::array<int32_t, 4>{version.Major(), version.Minor(), version.Revision(), version.Build()}),
              GetParam().numbers);
    EXPECT_EQ(version.ToString(), GetParam().written);
}

// A part that is not wholly a number, is empty or exceeds int32_t reads as 0 but still counts, so
// "1.2-beta" is written "1.0". Parts after the fourth are dropped, and ":" separates like ".".
INSTANTIATE_TEST_SUITE_P(
    Texts, VersionOf,
    testing::Values(VersionCase{"7.1.1", {7, 1, 1, 0}, "7.1.1"}, VersionCase{"8:0", {8, 0, 0, 0}, "8.0"},
                    VersionCase{"1.2.3.4.5", {1, 2, 3, 4}, "1.2.3.4"}, VersionCase{"", {0, 0, 0, 0}, "0"},
                    VersionCase{"abc", {0, 0, 0, 0}, "0"}, VersionCase{"1.2-beta", {1, 0, 0, 0}, "1.0"},
                    VersionCase{"1..2", {1, 0, 2, 0}, "1.0.2"}, VersionCase{" 1 . 2 ", {1, 2, 0, 0}, "1.2"},
                    VersionCase{"-1", {-1, 0, 0, 0}, "-1"}, VersionCase{"+3.99999999999", {3, 0, 0, 0}, "3.0"}));

TEST(VersionTest, EqualityComparesNumbersNotTexts) {
    EXPECT_EQ(Version::Of("1"), Version::Of("1.0.0.0"));
    // Equal versions must hash alike, so the hash cannot depend on how many numbers were written.
    EXPECT_EQ(Version::Of("1").GetHashCode(), Version::Of("1.0.0.0").GetHashCode());
    EXPECT_TRUE(Version::Of("7.1.0.0").Equals("7.1"));
    // The cast selects the pointer overload; a null version equals nothing.
    EXPECT_FALSE(Version::Of("7.1").Equals(static_cast<const Version*>(nullptr)));
    EXPECT_NE(Version::Of("7.1"), Version::Of("7.2"));
}

TEST(VersionTest, OrderingGoesNumberByNumber) {
    EXPECT_GT(Version::Of("1.10"), Version::Of("1.9"));
    EXPECT_LE(Version::Of("1.2"), Version::Of("1.2.0.0"));
    EXPECT_GE(Version::Of("1.2"), Version::Of("1.2.0.0"));
    EXPECT_LT(Version::Of("-1.5"), Version::Of("0"));
    // The third number decides, 0 against 1, before the fourth is looked at.
    EXPECT_LT(Version::Of("2.0.0.1"), Version::Of("2.0.1"));
}

}  // namespace
