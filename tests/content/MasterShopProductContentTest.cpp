// Product contents: which rows a shop entry gives and the gem amounts they add up to.

#include "content/MasterShopProductContent.h"

#include "MasterSetFixture.h"
#include "content/MasterShopGem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// Checks how the contents of a shop entry are found by shop id and added up to total, paid and
// free gems. OfShop searches the table in MasterData, so its test fills that table first; the sum
// functions work on whatever list they are given and need no table. The last test loads the sample
// set and holds its contents against the shop's entries.
std::shared_ptr<const MasterShopProductContent> Content(int32_t id, int32_t shop_id, int32_t is_paid, int32_t amount) {
    return std::make_shared<const MasterShopProductContent>(id, "ジェム", 1, 1, "", shop_id, is_paid, amount, 0);
}

// Turns rows into plain ids in list order, so that a failed comparison prints numbers and not
// pointers.
std::vector<int32_t> Ids(const MasterShopProductContent::Rows& contents) {
    std::vector<int32_t> ids;
    for (const auto& content : contents) ids.push_back(content->id());
    return ids;
}

struct MasterShopProductContentTest : testing::Test {
    void SetUp() override { MasterData::Reset(); }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterShopProductContentTest, AnEntryGivesItsRowsInTableOrder) {
    // Shop 4's row lies between the two of shop 3, so the rows of one shop need not be neighbours.
    MasterData::shopProductContent() = {Content(1, 3, 1, 1200), Content(2, 4, 1, 2500), Content(3, 3, 0, 100)};
    EXPECT_EQ(Ids(MasterShopProductContent::OfShop(3)), (std::vector<int32_t>{1, 3}));
    // An unknown shop gives an empty list, not an error.
    EXPECT_TRUE(MasterShopProductContent::OfShop(9).empty());
}

TEST_F(MasterShopProductContentTest, PaidAndFreeCountByTheirFlagAndOtherFlagsOnlyInTheTotal) {
    // Flag 1 is paid, 0 is free, and 2 is neither. The total is 1200 + 100 + 7 + 30 = 1337, paid
    // is 1200 + 30 = 1230 and free is 100, so the two parts can add up to less than the total.
    const MasterShopProductContent::Rows contents = {Content(1, 3, 1, 1200), Content(2, 3, 0, 100),
                                                     Content(3, 3, 2, 7), Content(4, 3, 1, 30)};
    EXPECT_EQ(MasterShopProductContent::TotalAmount(contents), 1337);
    EXPECT_EQ(MasterShopProductContent::PaidAmount(contents), 1230);
    EXPECT_EQ(MasterShopProductContent::FreeAmount(contents), 100);
    EXPECT_EQ(MasterShopProductContent::TotalAmount({}), 0);
}

TEST_F(MasterShopProductContentTest, ASumBeyondTheIntRangeStopsAtItsBound) {
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    constexpr int32_t Least = std::numeric_limits<int32_t>::min();
    // Signed overflow is undefined in C++, so a plain int32_t sum would not do here; twice the
    // maximum stays at the maximum, and the minimum less one at the minimum.
    EXPECT_EQ(MasterShopProductContent::TotalAmount({Content(1, 3, 1, Most), Content(2, 3, 0, Most)}), Most);
    EXPECT_EQ(MasterShopProductContent::PaidAmount({Content(1, 3, 1, Least), Content(2, 3, 1, -1)}), Least);
}

using MasterShopProductContentTable = MasterSetFixture;

TEST_F(MasterShopProductContentTable, TheSampleEntriesAddUpToTheGemsTheirNamesPromise) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto contents = MasterShopProductContent::OfShop(3);
    EXPECT_EQ(MasterShopProductContent::TotalAmount(contents), 1300);
    EXPECT_EQ(MasterShopProductContent::PaidAmount(contents), 1200);
    EXPECT_EQ(MasterShopProductContent::FreeAmount(contents), 100);
    // The returned list ends with this statement, but the table in MasterData owns the row too and
    // keeps the reference valid.
    const MasterShopProductContent& pack = *MasterShopProductContent::OfShop(11).front();
    EXPECT_EQ(pack.present_text(), "ビギナーパックのジェムを受け取りました");
    EXPECT_EQ(pack.virtual_money_master_id(), 1);
    EXPECT_EQ(pack.shop_type(), 2);
    EXPECT_EQ(pack.yen_price(), 500);
    // No sample entry may be without contents, or a purchase of it would give nothing.
    for (const auto& entry : MasterData::shopGems())
        EXPECT_FALSE(MasterShopProductContent::OfShop(entry->id()).empty()) << entry->id();
}

}  // namespace
