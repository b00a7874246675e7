#pragma once
// One row of "shop_product_content.csv": gems that buying a shop entry gives, paid or free.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TableCsvReader;

class MasterShopProductContent {
public:
    using Rows = std::vector<std::shared_ptr<const MasterShopProductContent>>;

    MasterShopProductContent(int32_t id, std::string name, int32_t virtual_money_master_id, int32_t shop_type,
                             std::string present_text, int32_t shop_id, int32_t is_paid, int32_t amount,
                             int32_t yen_price);
    /// The current row of "shop_product_content.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterShopProductContent> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int32_t virtual_money_master_id() const { return virtual_money_master_id_; }
    int32_t shop_type() const { return shop_type_; }
    /// Shown when an unfinished purchase of the product is resumed.
    const std::string& present_text() const { return present_text_; }
    int32_t shop_id() const { return shop_id_; }
    /// 1: amount is paid gems; 0: free gems.
    int32_t is_paid() const { return is_paid_; }
    int32_t amount() const { return amount_; }
    int32_t yen_price() const { return yen_price_; }

    /// The rows of MasterData::shopProductContent that the shop entry gives, in table order.
    static Rows OfShop(int32_t shop_id);
    /// Sums of amount over the rows: all of them, those with is_paid 1, those with is_paid 0; a row with
    /// another is_paid counts in the total only. A sum beyond the int range stops at its bound.
    static int32_t TotalAmount(const Rows& contents);
    static int32_t PaidAmount(const Rows& contents);
    static int32_t FreeAmount(const Rows& contents);

private:
    int32_t id_;
    std::string name_;
    int32_t virtual_money_master_id_;
    int32_t shop_type_;
    std::string present_text_;
    int32_t shop_id_;
    int32_t is_paid_;
    int32_t amount_;
    int32_t yen_price_;
};
