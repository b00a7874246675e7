#pragma once
// One row of "shop_apple_product.csv" or "shop_google_product.csv": a shop entry as one platform
// store sells it.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterShopProduct {
public:
    MasterShopProduct(int32_t id, int32_t shop_type, int32_t shop_id, std::string platform_product_id,
                      int32_t retail_price, int32_t retail_price_unit, int32_t yen_price);
    /// The current row of either product table; throws what the reader's getters throw.
    static std::shared_ptr<const MasterShopProduct> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t shop_type() const { return shop_type_; }
    /// The shop_gem row that sells the product.
    int32_t shop_id() const { return shop_id_; }
    /// The product identifier in the platform store.
    const std::string& platform_product_id() const { return platform_product_id_; }
    int32_t retail_price() const { return retail_price_; }
    int32_t retail_price_unit() const { return retail_price_unit_; }
    /// The price in yen shown in the gem shop and counted against the monthly limit.
    int32_t yen_price() const { return yen_price_; }

private:
    int32_t id_;
    int32_t shop_type_;
    int32_t shop_id_;
    std::string platform_product_id_;
    int32_t retail_price_;
    int32_t retail_price_unit_;
    int32_t yen_price_;
};
