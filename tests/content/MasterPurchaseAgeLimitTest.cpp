// Age limits: the monthly spending limit of the band a user's age falls in.

#include "content/MasterPurchaseAgeLimit.h"

#include "MasterSetFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<const MasterPurchaseAgeLimit> Band(int32_t id, int32_t age, int32_t limit) {
    return std::make_shared<const MasterPurchaseAgeLimit>(id, age, limit);
}

struct AgeCase {
    const char* what;
    int32_t age;
    int32_t limit;
};

class MasterPurchaseAgeLimitBand : public testing::TestWithParam<AgeCase> {
protected:
    void SetUp() override {
        MasterData::Reset();
        // Out of age order, with a repeated band, to show that the smallest age wins and ties keep table order.
        MasterData::purchaseAgeLimit() = {Band(1, 99, 30000), Band(2, 19, 10000), Band(3, 15, 5000),
                                          Band(4, 19, 20000)};
    }
    void TearDown() override { MasterData::Reset(); }
};

TEST_P(MasterPurchaseAgeLimitBand, IsTheLimitOfTheYoungestBandNotBelowTheAge) {
    EXPECT_EQ(MasterPurchaseAgeLimit::GetPurchaseLimit(GetParam().age), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterPurchaseAgeLimitBand,
                         testing::Values(AgeCase{"Child", 0, 5000}, AgeCase{"TopOfTheFirstBand", 15, 5000},
                                         AgeCase{"Sixteen", 16, 10000}, AgeCase{"Nineteen", 19, 10000},
                                         AgeCase{"Adult", 20, 30000}, AgeCase{"Hundred", 100, 0},
                                         AgeCase{"UnknownAge", -1, 5000}),
                         testing_support::NameFromWhat());

using MasterPurchaseAgeLimitTable = MasterSetFixture;

TEST_F(MasterPurchaseAgeLimitTable, TheSampleBandsLeaveAdultsWithoutALimit) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::purchaseAgeLimit().size(), 2u);
    EXPECT_EQ(MasterData::purchaseAgeLimit()[1]->id(), 2);
    EXPECT_EQ(MasterPurchaseAgeLimit::GetPurchaseLimit(15), 5000);
    EXPECT_EQ(MasterPurchaseAgeLimit::GetPurchaseLimit(16), 10000);
    EXPECT_EQ(MasterPurchaseAgeLimit::GetPurchaseLimit(20), 0);
}

}  // namespace
