#pragma once
// One row of "virtual_money_shop_sale.csv": a shop entry sold with purchase limits in place of a
// regular entry.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterVirtualMoneyShopSale {
public:
    MasterVirtualMoneyShopSale(int32_t id, int32_t shop_type, int32_t shop_id, int32_t parent_shop_id,
                               int32_t sale_type, int32_t total_limit, int32_t daily_limit);
    /// The current row of "virtual_money_shop_sale.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterVirtualMoneyShopSale> FromRow(const TableCsvReader& reader);

    /// The id the user's purchase counters name.
    int32_t id() const { return id_; }
    int32_t shop_type() const { return shop_type_; }
    int32_t shop_id() const { return shop_id_; }
    /// The regular entry the sale stands in for.
    int32_t parent_shop_id() const { return parent_shop_id_; }
    int32_t sale_type() const { return sale_type_; }
    /// 0: no limit.
    int32_t total_limit() const { return total_limit_; }
    /// 0: no limit.
    int32_t daily_limit() const { return daily_limit_; }

    /// The user's purchase count has reached total_limit or daily_limit, each one only when it is set.
    bool IsLimitReached(int32_t purchaseCount) const;
    /// The entry the shop offers of the pair: the sale's shop_id while its limits are not reached, the
    /// regular parent_shop_id once they are.
    int32_t OfferedShopId(int32_t purchaseCount) const;

private:
    int32_t id_;
    int32_t shop_type_;
    int32_t shop_id_;
    int32_t parent_shop_id_;
    int32_t sale_type_;
    int32_t total_limit_;
    int32_t daily_limit_;
};
