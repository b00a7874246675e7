#pragma once
// The purchase history's rules without its views: pages of a history list and the texts of its rows.

#include "net/DateTime.h"
#include "net/GachaStoreRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace PurchaseHistoryTexts {

/// Entries a history page holds.
constexpr int32_t MaxHistoryItemCount = 10;
/// The ShopType of a limited pack.
constexpr int32_t LimitedPackShopType = 2;

/// 1 for an empty list; else the count divided by the page size, rounded up.
int32_t PageCount(std::size_t entries, int32_t pageSize = MaxHistoryItemCount);
/// The rows of the page: a full page, or the last page's remainder; 0 for a page past the list.
int32_t RowCount(std::size_t entries, int32_t pageIndex, int32_t pageSize = MaxHistoryItemCount);
/// "+20(無償)/+100(有償)": the positive amounts, free first; empty with neither.
std::string PurchaseDescription(const net::wire::BillingHistoryInfo& entry);
/// "-30(無償)/-20(有償)": the negative amounts, free first, with their signs.
std::string UsageDescription(const net::wire::BillingHistoryInfo& entry);
/// "¥1200": the yen sign and the price without grouping.
std::string PriceText(const net::wire::BillingHistoryInfo& entry);
/// Free plus paid.
std::string AmountText(const net::wire::BillingHistoryInfo& entry);
/// "yyyy/MM/dd" and "HH:mm" of the entry's time as written; empty when it cannot be read.
std::string DateString(const net::wire::BillingHistoryInfo& entry);
std::string TimeString(const net::wire::BillingHistoryInfo& entry);
std::string DateString(DateTime value);
std::string TimeString(DateTime value);

}  // namespace PurchaseHistoryTexts
