// Formation patterns: their text form and the keyed table.

#include "content/MasterFormationPattern.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct PatternTextCase {
    const char* what;
    int32_t pattern1;
    int32_t pattern2;
    int32_t pattern3;
    const char* text;
};

class MasterFormationPatternText : public testing::TestWithParam<PatternTextCase> {};

TEST_P(MasterFormationPatternText, JoinsThePanelsInAscendingOrder) {
    const PatternTextCase& c = GetParam();
    EXPECT_EQ(MasterFormationPattern(1, c.pattern1, c.pattern2, c.pattern3).ToString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Patterns, MasterFormationPatternText,
                         testing::Values(PatternTextCase{"sorted", 1, 2, 3, "1_2_3"}, PatternTextCase{"unsorted", 9, 1, 5, "1_5_9"},
                                         PatternTextCase{"descending", 7, 5, 3, "3_5_7"},
                                         PatternTextCase{"repeated", 3, 3, 1, "1_3_3"}),
                         testing_support::NameFromWhat{});

using MasterFormationPatternLoad = MasterSetFixture;

TEST_F(MasterFormationPatternLoad, ReadsTheTenSamplePatterns) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::formationPatternList().size(), 10u);
    const MasterFormationPattern& pattern = *MasterData::formationPatternList().at(9);
    EXPECT_EQ(pattern.pattern1(), 9);
    EXPECT_EQ(pattern.pattern2(), 1);
    EXPECT_EQ(pattern.pattern3(), 5);
    EXPECT_EQ(pattern.ToString(), "1_5_9");
}

TEST_F(MasterFormationPatternLoad, ARepeatedIdEndsTheLoadBeforeTheQuestTables) {
    InstallSampleSet({{"formation_pattern.csv", "pattern3,pattern2,pattern1,id\n3,2,1,1\n6,5,4,1\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "An item with the same key has already been added. Key: 1 : file = formation_pattern.csv, row = 2");
    EXPECT_EQ(MasterData::formationPatternList().at(1)->pattern3(), 3);
    EXPECT_TRUE(MasterData::quest().empty());
}

}  // namespace
