// Virtual money: the optional related id and the three files of the virtual-money load step.

#include "content/MasterVirtualMoney.h"

#include "MasterSetFixture.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MasterVirtualMoney, AnEmptyRelatedIdIsAPresentZero) {
    // The columns are in a different order from the files further down, which shows that cells are
    // found by header name. In the first row `1,,2,3` the id is the last cell, 3, and the related
    // id is the empty one.
    auto reader = TableCsvReader::Load("virtual_money.csv", "is_managed,relational_id,item_type,id\n1,,2,3\n0,7,1,4\n");
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    ASSERT_TRUE(reader->Step());
    const auto empty = MasterVirtualMoney::FromRow(*reader);
    // An empty cell must give an optional that holds 0, not an empty optional. The check is an
    // ASSERT because the next line dereferences the value.
    ASSERT_TRUE(empty->relational_id().has_value());
    EXPECT_EQ(*empty->relational_id(), 0);
    EXPECT_EQ(empty->id(), 3);
    EXPECT_EQ(empty->item_type(), 2);
    EXPECT_EQ(empty->is_managed(), 1);
    ASSERT_TRUE(reader->Step());
    EXPECT_EQ(MasterVirtualMoney::FromRow(*reader)->relational_id(), 7);
}

using MasterVirtualMoneyTable = MasterSetFixture;

TEST_F(MasterVirtualMoneyTable, ReadsTheSampleCurrenciesSalesAndPacks) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // The size checks are ASSERTs because the lines after them index into the tables, and a short
    // table would be read past its end.
    ASSERT_EQ(MasterData::virtualMoney().size(), 3u);
    EXPECT_EQ(MasterData::virtualMoney()[2]->relational_id(), 0);
    ASSERT_EQ(MasterData::virtualMoneyShopSale().size(), 2u);
    const MasterVirtualMoneyShopSale& firstTime = *MasterData::virtualMoneyShopSale()[0];
    EXPECT_EQ(firstTime.shop_id(), 6);
    EXPECT_EQ(firstTime.parent_shop_id(), 2);
    EXPECT_EQ(firstTime.sale_type(), 2);
    EXPECT_EQ(firstTime.total_limit(), 1);
    ASSERT_EQ(MasterData::virtualMoneyShopPack().size(), 4u);
    const MasterVirtualMoneyShopPack& beginner = *MasterData::virtualMoneyShopPack()[0];
    EXPECT_EQ(beginner.object_name(), "UserMaster");
    EXPECT_EQ(beginner.member_name(), "tutorial_completed_at");
    EXPECT_EQ(beginner.control_period(), 7);
    EXPECT_TRUE(beginner.IsPeriodControlled());
}

// The row counts are what each table should hold after the failed load, when `file` in the sample
// set has been replaced by `text`.
struct BadFileCase {
    const char* what;
    const char* file;
    const char* text;
    std::size_t moneyRows;
    std::size_t saleRows;
    std::size_t packRows;
};

class MasterVirtualMoneyLoad : public MasterSetFixture, public testing::WithParamInterface<BadFileCase> {};

TEST_P(MasterVirtualMoneyLoad, ReadsItsFilesInOrderAndStopsAtTheFirstBadOne) {
    // Only one file is replaced, so the others keep the sample rows: 3 currencies and 2 sales, as
    // the test above counts them.
    InstallSampleSet({{GetParam().file, GetParam().text}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find(std::string("file = ") + GetParam().file), std::string::npos) << loaded.Error();
    // The counts show the order money, sale, pack. A bad sale file leaves 3, 0, 0: the currencies
    // were already in and the packs were not reached. Rows ahead of a bad row stay as well, so the
    // pack file whose second row has `week` for its period leaves 3, 2, 1.
    EXPECT_EQ(MasterData::virtualMoney().size(), GetParam().moneyRows);
    EXPECT_EQ(MasterData::virtualMoneyShopSale().size(), GetParam().saleRows);
    EXPECT_EQ(MasterData::virtualMoneyShopPack().size(), GetParam().packRows);
    EXPECT_TRUE(MasterData::purchaseAgeLimit().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterVirtualMoneyLoad,
    testing::Values(BadFileCase{"MoneyWithoutItsFlag", "virtual_money.csv", "id,item_type,relational_id\n1,1,1\n", 0, 0, 0},
                    BadFileCase{"SaleWithAFractionalLimit", "virtual_money_shop_sale.csv",
                                "id,shop_type,shop_id,parent_shop_id,sale_type,total_limit,daily_limit\n1,1,6,2,2,0.5,0\n",
                                3, 0, 0},
                    BadFileCase{"PackWithAWordForItsPeriod", "virtual_money_shop_pack.csv",
                                "id,shop_type,shop_id,total_limit,daily_limit,object_name,member_name,control_period\n"
                                "1,2,11,1,0,UserMaster,tutorial_completed_at,7\n2,2,12,3,0,,,week\n",
                                3, 2, 1}),
    testing_support::NameFromWhat());

}  // namespace
