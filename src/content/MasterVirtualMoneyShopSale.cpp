/*
 * Decides which of two paired shop entries to offer, the limited sale or its regular entry, from
 * the purchase count the caller passes in.
 */
#include "content/MasterVirtualMoneyShopSale.h"

#include "content/TableCsvReader.h"

MasterVirtualMoneyShopSale::MasterVirtualMoneyShopSale(int32_t id, int32_t shop_type, int32_t shop_id,
                                                       int32_t parent_shop_id, int32_t sale_type,
                                                       int32_t total_limit, int32_t daily_limit)
    : id_(id), shop_type_(shop_type), shop_id_(shop_id), parent_shop_id_(parent_shop_id), sale_type_(sale_type),
      total_limit_(total_limit), daily_limit_(daily_limit) {}

std::shared_ptr<const MasterVirtualMoneyShopSale> MasterVirtualMoneyShopSale::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterVirtualMoneyShopSale>(MasterVirtualMoneyShopSale{
        reader.GetInt("id"), reader.GetInt("shop_type"), reader.GetInt("shop_id"), reader.GetInt("parent_shop_id"),
        reader.GetInt("sale_type"), reader.GetInt("total_limit"), reader.GetInt("daily_limit")});
}

// Both limits are tested against the same count, so the lower one that is set decides: with
// total_limit 3 and daily_limit 1, a count of 1 is enough. With both at 0 the limit is never
// reached.
bool MasterVirtualMoneyShopSale::IsLimitReached(int32_t purchaseCount) const {
    return (total_limit_ != 0 && purchaseCount >= total_limit_) || (daily_limit_ != 0 && purchaseCount >= daily_limit_);
}

// With a single limit of 2, counts 0 and 1 give shop_id_, and 2 gives parent_shop_id_.
int32_t MasterVirtualMoneyShopSale::OfferedShopId(int32_t purchaseCount) const {
    return IsLimitReached(purchaseCount) ? parent_shop_id_ : shop_id_;
}
