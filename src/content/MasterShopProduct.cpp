/*
 * Turns a row of either platform's product table into the same read-only type, so code that uses
 * products needs no case for each store.
 */
#include "content/MasterShopProduct.h"

#include "content/TableCsvReader.h"

#include <utility>

MasterShopProduct::MasterShopProduct(int32_t id, int32_t shop_type, int32_t shop_id, std::string platform_product_id,
                                     int32_t retail_price, int32_t retail_price_unit, int32_t yen_price)
    : id_(id), shop_type_(shop_type), shop_id_(shop_id), platform_product_id_(std::move(platform_product_id)),
      retail_price_(retail_price), retail_price_unit_(retail_price_unit), yen_price_(yen_price) {}

std::shared_ptr<const MasterShopProduct> MasterShopProduct::FromRow(const TableCsvReader& reader) {
    // Both tables must have these column names. The object does not record which table it came
    // from, so the caller has to keep the two apart.
    return std::make_shared<const MasterShopProduct>(
        MasterShopProduct{reader.GetInt("id"), reader.GetInt("shop_type"), reader.GetInt("shop_id"),
                          reader.GetString("platform_product_id"), reader.GetInt("retail_price"),
                          reader.GetInt("retail_price_unit"), reader.GetInt("yen_price")});
}
