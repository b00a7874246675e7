#pragma once
// The sample master's shop tables read into the master data, as a login's load would read them.

#include "content/MasterData.h"
#include "content/MasterPurchaseAgeLimit.h"
#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterShopProductContent.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "content/TableCsvReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace shop_test {

/// The sample master folder of the source tree; empty outside CTest.
inline std::filesystem::path SampleMasterFolder() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return source ? std::filesystem::path(source) / "data/sample/master" : std::filesystem::path();
}

template <typename Row>
void ReadSampleTable(const std::string& fileName, MasterData::List<Row>& rows) {
    std::ifstream in(SampleMasterFolder() / fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto reader = TableCsvReader::Load(fileName, text.str());
    ASSERT_TRUE(reader) << reader.Error();
    rows.clear();
    while (reader->Step()) rows.push_back(Row::FromRow(*reader));
}

/// Fails the test outside CTest, which names the source folder.
inline void LoadSampleShopTables() {
    ASSERT_FALSE(SampleMasterFolder().empty()) << "the test runs under CTest, which names the source folder";
    ReadSampleTable("shop_gem.csv", MasterData::shopGems());
    ReadSampleTable("shop_google_product.csv", MasterData::shopGoogleProducts());
    ReadSampleTable("shop_apple_product.csv", MasterData::shopAppleProducts());
    ReadSampleTable("shop_product_content.csv", MasterData::shopProductContent());
    ReadSampleTable("virtual_money_shop_sale.csv", MasterData::virtualMoneyShopSale());
    ReadSampleTable("virtual_money_shop_pack.csv", MasterData::virtualMoneyShopPack());
    ReadSampleTable("purchase_age_limit.csv", MasterData::purchaseAgeLimit());
}

}  // namespace shop_test
