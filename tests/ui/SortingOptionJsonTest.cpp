/*
 * Pins down the JSON text of the three sorting options: the order of the fields, the difference
 * between an unset and an empty list, and the texts that are refused. Records are written and
 * compared as whole strings or read back and compared as records. Renaming or moving a field
 * therefore breaks these tests, as it would break reading texts saved before.
 */
#include "ui/SortingOptionJson.h"

#include "support/CaseNames.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lists keep their own order and are not sorted: the default attributes are Fire, Water, Wind,
// Earth, which gives 1,2,4,3.
TEST(SortingOptionJson, WritesCompactFieldsInDeclarationOrderWithNumbers) {
    EXPECT_EQ(SortingOptionJson::Write(CharacterSortingOption::Defaults()),
              R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
              R"("ExclusionAttackRanges":[1,2,3,4],"ExclusionAttributes":[1,2,4,3]})");
    EXPECT_EQ(SortingOptionJson::Write(ElementStoneSortingOption::Defaults()),
              R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttributes":[1,2,4,3]})");
    EXPECT_EQ(SortingOptionJson::Write(EquipmentSortingOption::Defaults()),
              R"({"SortingOrder":0,"ExclusionRarity":[1,2,3,4],"ExclusionAttackTypes":[1,2,3,4],)"
              R"("ExclusionEquipmentCategories":[1,2,3,4,5,6,7,8,9,10]})");
}

TEST(SortingOptionJson, KeepsAMissingListApartFromAnEmptyOne) {
    EquipmentSortingOption option;
    option.SortingOrder = EquipmentSortingOrder::CreatedTimeAsc;
    // Makes the list present but empty, which is written as []; the two lists left unset become
    // null.
    option.ExclusionAttackTypes.emplace();
    const std::string text = SortingOptionJson::Write(option);
    EXPECT_EQ(text, R"({"SortingOrder":13,"ExclusionRarity":null,"ExclusionAttackTypes":[],)"
                    R"("ExclusionEquipmentCategories":null})");
    const auto read = SortingOptionJson::Read<EquipmentSortingOption>(text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(*read, option);
}

TEST(SortingOptionJson, ReadsWhatItWroteForEveryKind) {
    CharacterSortingOption character = CharacterSortingOption::Defaults();
    // No character order has the number 77. It must come back unchanged, since reading does not
    // check a number against the enum.
    character.SortingOrder = static_cast<CharacterSortingOrder>(77);
    character.ExclusionAttributes = {{Attribute::Earth}};
    ElementStoneSortingOption stone;
    stone.ExclusionRarity = {{Rarity::LE, Rarity::R}};
    EXPECT_EQ(*SortingOptionJson::Read<CharacterSortingOption>(SortingOptionJson::Write(character)), character);
    EXPECT_EQ(*SortingOptionJson::Read<ElementStoneSortingOption>(SortingOptionJson::Write(stone)), stone);
}

// Missing fields are not filled from Defaults(), hence the comparison with a plainly constructed
// option.
TEST(SortingOptionJson, IgnoresKeysTheRecordLacksAndLeavesMissingOnesAsConstructed) {
    const auto flat = SortingOptionJson::Read<CharacterSortingOption>(R"({"Extra":"x","ExclusionRarity":[4]})");
    ASSERT_TRUE(flat) << flat.Error();
    CharacterSortingOption expected;
    expected.ExclusionRarity = {{Rarity::LE}};
    EXPECT_EQ(*flat, expected);
}

struct BadTextCase {
    const char* what;
    const char* text;
};
class SortingOptionJsonBadText : public testing::TestWithParam<BadTextCase> {};

TEST_P(SortingOptionJsonBadText, FailsWithAMessage) {
    const auto read = SortingOptionJson::Read<CharacterSortingOption>(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.Error().empty());
}

// Cut to 32 bits, 4294967296 would turn into 0, a valid order, so it has to be refused;
// -2147483649 is one below the smallest 32-bit value. The extra key shows that even a key the
// record lacks can make the text fail when its value is nested.
INSTANTIATE_TEST_SUITE_P(
    Texts, SortingOptionJsonBadText,
    testing::Values(BadTextCase{"NotJson", "{broken"}, BadTextCase{"AnArray", "[1,2]"},
                    BadTextCase{"AString", R"("x")"},
                    BadTextCase{"OrderAsText", R"({"SortingOrder":"0"})"},
                    BadTextCase{"OrderWithAFraction", R"({"SortingOrder":1.5})"},
                    BadTextCase{"OrderBeyond32Bits", R"({"SortingOrder":4294967296})"},
                    BadTextCase{"OrderNull", R"({"SortingOrder":null})"},
                    BadTextCase{"ListOfAnObject", R"({"ExclusionRarity":{}})"},
                    BadTextCase{"ListElementAsText", R"({"ExclusionRarity":[1,"2"]})"},
                    BadTextCase{"ListElementTrue", R"({"ExclusionAttributes":[true]})"},
                    BadTextCase{"ListElementBelow32Bits", R"({"ExclusionAttackRanges":[-2147483649]})"},
                    BadTextCase{"NestedLists", R"({"ExclusionRarity":[[1]]})"},
                    BadTextCase{"AnExtraKeyNestedDeeperThanARecord", R"({"Extra":[1,{"a":2}]})"},
                    BadTextCase{"DeepNesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}),
    testing_support::NameFromWhat{});

}  // namespace
