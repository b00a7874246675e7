// Game constants: kept as text, converted by the reader that asks, looked up by name.

#include "content/MasterGameConstant.h"

#include "MasterSetFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct ConversionCase {
    const char* what;
    const char* value;
    int32_t asInt;
    float asFloat;
};

class MasterGameConstantConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(MasterGameConstantConversion, GivesTheNumberOrZero) {
    const MasterGameConstant constant("X", GetParam().value);
    EXPECT_EQ(constant.GetInt(), GetParam().asInt);
    EXPECT_FLOAT_EQ(constant.GetFloat(), GetParam().asFloat);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterGameConstantConversion,
                         testing::Values(ConversionCase{"Whole", "12", 12, 12.0f},
                                         ConversionCase{"Fraction", "1.5", 0, 1.5f},
                                         ConversionCase{"Empty", "", 0, 0.0f},
                                         ConversionCase{"BlanksAround", " 7 ", 7, 7.0f},
                                         ConversionCase{"PlusSign", "+5", 5, 5.0f},
                                         ConversionCase{"MinusSign", "-3", -3, -3.0f},
                                         ConversionCase{"TwoSigns", "+-3", 0, 0.0f},
                                         ConversionCase{"Word", "ten", 0, 0.0f},
                                         ConversionCase{"TrailingUnit", "20px", 0, 0.0f},
                                         ConversionCase{"BeyondInt", "2147483648", 0, 2147483648.0f},
                                         ConversionCase{"Exponent", "1e3", 0, 1000.0f},
                                         ConversionCase{"NotANumber", "nan", 0, 0.0f},
                                         ConversionCase{"CommaAsPoint", "1,5", 0, 0.0f}),
                         testing_support::NameFromWhat());

using MasterGameConstantTable = MasterSetFixture;

TEST_F(MasterGameConstantTable, IsKeyedByNameAndKeepsAnEmptyValueAsText) {
    InstallSampleSet({{"game_constant.csv", "value,name\n20,LONG_TOUCH_LENGTH\n,EMPTY\n1.5,RATE\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::gameConstant().size(), 3u);
    EXPECT_EQ(MasterGameConstant::Get("LONG_TOUCH_LENGTH").GetInt(), 20);
    EXPECT_EQ(MasterGameConstant::Get("EMPTY").value(), "");
    EXPECT_FLOAT_EQ(MasterGameConstant::Get("RATE").GetFloat(), 1.5f);
    EXPECT_EQ(MasterData::gameConstant().begin()->first, "LONG_TOUCH_LENGTH") << "row order";
}

TEST_F(MasterGameConstantTable, FailsTheLookupOfAMissingName) {
    EXPECT_THROW((void)MasterGameConstant::Get("LONG_TOUCH_LENGTH"), std::out_of_range);
}

TEST_F(MasterGameConstantTable, EndsTheLoadOnARepeatedName) {
    InstallSampleSet({{"game_constant.csv", "name,value\nCONTINUE_GEM,5\nCONTINUE_GEM,6\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: CONTINUE_GEM : file = game_constant.csv, row = 2");
    EXPECT_TRUE(MasterData::layoutChara().empty()) << "the layouts come after the constants";
}

TEST_F(MasterGameConstantTable, SampleSetHoldsEveryConstantTheClientReads) {
    InstallSampleSet();
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    for (const char* name : {"AWAKENING_ITEM_REQUIRE_NUMBER_3", "AWAKENING_COST_LE", "ENHANCEMENT_COST_R",
                             "ENHANCEMENT_RARITY_RATE_SR", "ENHANCEMENT_CHARA_BASE_EXP", "ELEMENTSTONE_SKILL_LEVEL_RATE_UR",
                             "EQUIPMENT_SKILL_LEVEL_RATE_LE", "TYPE_MATCH_MAGNIFICATION", "SKILL_LEVEL_RATE_ALCHEMY",
                             "COMBINE_EQUIPMENT_BASE_RATE_1", "ALCHEMY_COMBINE_EQUIPMENT_COST_SR",
                             "AWAKE_CHARA_BASE_RATE_3", "MAX_INVENTORY_NUMBER", "INVENTORY_EXPAND_NUMBER",
                             "INVENTORY_EXPAND_GEM", "AP_RECOVERY_GEM", "CONTINUE_GEM", "LONG_TOUCH_LENGTH",
                             "QUESTMAP_MINICHARA_CHANGE"})
        EXPECT_TRUE(MasterData::gameConstant().contains(name)) << name;
}

}  // namespace
