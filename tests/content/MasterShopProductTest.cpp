// Store products: one list per platform store, and the sample products of both stores.

#include "content/MasterShopProduct.h"

#include "MasterSetFixture.h"
#include "content/MasterShopGem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using MasterShopProductTable = MasterSetFixture;

TEST_F(MasterShopProductTable, KeepsTheTwoStoresApartEvenForEqualRows) {
    // Both stores get the same first row, and Google gets one more. The sizes 1 and 2 then show
    // that each file fills its own list and that equal ids in different stores do not collide.
    const std::string products = "id,shop_type,shop_id,platform_product_id,retail_price,retail_price_unit,yen_price\n"
                                 "1,1,1,gem_0120,120,1,120\n";
    InstallSampleSet({{"shop_apple_product.csv", products},
                      {"shop_google_product.csv", products + "2,2,11,pack_beginner,500,1,500\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::shopAppleProducts().size(), 1u);
    ASSERT_EQ(MasterData::shopGoogleProducts().size(), 2u);
    // This compares pointers, not cells: the equal rows must be two separate objects.
    EXPECT_NE(MasterData::shopAppleProducts()[0], MasterData::shopGoogleProducts()[0]);
    const MasterShopProduct& product = *MasterData::shopGoogleProducts()[1];
    EXPECT_EQ(product.shop_type(), 2);
    EXPECT_EQ(product.shop_id(), 11);
    EXPECT_EQ(product.platform_product_id(), "pack_beginner");
    EXPECT_EQ(product.retail_price(), 500);
    EXPECT_EQ(product.retail_price_unit(), 1);
    EXPECT_EQ(product.yen_price(), 500);
}

TEST_F(MasterShopProductTable, SellsEverySampleEntryInBothStoresAtOnePrice) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // The loop uses one index for three lists, so their sizes have to agree first; ASSERT ends the
    // test before an index can run past the shorter list.
    ASSERT_EQ(MasterData::shopAppleProducts().size(), MasterData::shopGems().size());
    ASSERT_EQ(MasterData::shopGoogleProducts().size(), MasterData::shopGems().size());
    std::set<std::string> productIds;
    for (std::size_t i = 0; i < MasterData::shopGems().size(); ++i) {
        // Products are matched to shop entries by position, so both sample product files have to
        // list them in the order of the gem shop. A new entry needs a product at the same place in
        // each.
        const MasterShopProduct& apple = *MasterData::shopAppleProducts()[i];
        const MasterShopProduct& google = *MasterData::shopGoogleProducts()[i];
        EXPECT_EQ(apple.shop_id(), MasterData::shopGems()[i]->id());
        EXPECT_EQ(google.shop_id(), apple.shop_id());
        EXPECT_EQ(google.shop_type(), MasterData::shopGems()[i]->shop_type());
        EXPECT_EQ(google.yen_price(), apple.yen_price()) << apple.shop_id();
        // The ids of both stores go into one set, which drops repeats. The 11 sample entries must
        // leave 22 ids; a single id used twice, even across the stores, would leave 21.
        productIds.insert(apple.platform_product_id());
        productIds.insert(google.platform_product_id());
    }
    EXPECT_EQ(productIds.size(), 2 * MasterData::shopGems().size()) << "product ids are unique";
}

}  // namespace
