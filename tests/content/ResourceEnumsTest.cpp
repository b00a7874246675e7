/*
 * Checks the conversion between resource areas and text in both directions: parsing names and
 * numbers, naming values, and the round trip of every member.
 */
#include "content/ResourceEnums.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    int32_t value;
};

class ResourceEnumsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ResourceEnumsParse, TakesExactMemberNamesAndDecimalNumbers) {
    EXPECT_EQ(ParseResourceEnums(GetParam().text), static_cast<ResourceEnums>(GetParam().value)) << GetParam().text;
}

// Names must match exactly, so another case or a trailing space gives 0, while a number may have
// spaces and a plus sign. 99 is kept although no member has it; a fraction or a number too large
// for int32_t gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, ResourceEnumsParse,
                         testing::Values(ParseCase{"Bgm", 1}, ParseCase{"Templates", 15}, ParseCase{"Debug", 33},
                                         ParseCase{"bgm", 0}, ParseCase{"", 0}, ParseCase{"Bgm ", 0},
                                         ParseCase{"4", 4}, ParseCase{" +26 ", 26}, ParseCase{"99", 99},
                                         ParseCase{"1.5", 0}, ParseCase{"99999999999", 0}));

TEST(ResourceEnums, NamesAMemberByItsNameAndAnyOtherValueByItsNumber) {
    EXPECT_EQ(ResourceEnumsName(ResourceEnums::Bgm), "Bgm");
    EXPECT_EQ(ResourceEnumsName(ResourceEnums::VoiceMenuCharacter), "VoiceMenuCharacter");
    EXPECT_EQ(ResourceEnumsName(ResourceEnums::Debug), "Debug");
    // 0 and 34 lie just outside the members' range of 1 to 33.
    EXPECT_EQ(ResourceEnumsName(static_cast<ResourceEnums>(0)), "0");
    EXPECT_EQ(ResourceEnumsName(static_cast<ResourceEnums>(34)), "34");
}

TEST(ResourceEnums, EveryMemberNameParsesBackToItsValue) {
    for (int32_t value = 1; value <= 33; ++value) {
        const auto type = static_cast<ResourceEnums>(value);
        EXPECT_EQ(ParseResourceEnums(ResourceEnumsName(type)), type) << value;
    }
}

}  // namespace
