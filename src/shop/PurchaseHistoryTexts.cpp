/*
 * Turns a billing history entry into the strings of a list row and does the paging arithmetic for
 * the list. The functions keep no state, so they can be called in any order. The two description
 * functions split an entry by the sign of its amounts: positive ones go into the purchase text,
 * negative ones into the usage text, and zero into neither. Date and time share one parse step, so
 * an entry whose time is missing or unreadable gives an empty string for both.
 */
#include "shop/PurchaseHistoryTexts.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace PurchaseHistoryTexts {

namespace {

std::optional<DateTime> EntryTime(const net::wire::BillingHistoryInfo& entry) {
    return entry.PurchasedTime ? TryParseDateTime(*entry.PurchasedTime) : std::nullopt;
}

// The slash appears only between two non-empty parts, so an entry with just one kind of amount has
// no stray separator.
std::string Join(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + "/" + second;
}

}  // namespace

// 21 entries at 10 per page: 21 / 10 = 2 with remainder 1, so 3 pages; 20 entries give 2. A page
// size of zero or less also answers 1, which keeps zero out of the division.
int32_t PageCount(std::size_t entries, int32_t pageSize) {
    if (entries == 0 || pageSize <= 0) return 1;
    const std::size_t size = static_cast<std::size_t>(pageSize);
    return static_cast<int32_t>(entries / size + (entries % size != 0 ? 1 : 0));
}

int32_t RowCount(std::size_t entries, int32_t pageIndex, int32_t pageSize) {
    if (pageSize <= 0 || pageIndex < 0) return 0;
    const std::size_t first = static_cast<std::size_t>(pageIndex) * static_cast<std::size_t>(pageSize);
    // Must come before the subtraction: entries - first is unsigned and would wrap to a huge
    // number for a page past the end. With 23 entries, page 2 starts at 20 and has min(3, 10) = 3
    // rows.
    if (first >= entries) return 0;
    return static_cast<int32_t>(std::min<std::size_t>(entries - first, static_cast<std::size_t>(pageSize)));
}

std::string PurchaseDescription(const net::wire::BillingHistoryInfo& entry) {
    return Join(entry.FreeAmount > 0 ? fmt::format("+{}(無償)", entry.FreeAmount) : std::string(),
                entry.PaidAmount > 0 ? fmt::format("+{}(有償)", entry.PaidAmount) : std::string());
}

std::string UsageDescription(const net::wire::BillingHistoryInfo& entry) {
    engine::Log(engine::LogLevel::Debug, fmt::format("Free:{}", entry.FreeAmount));
    engine::Log(engine::LogLevel::Debug, fmt::format("Paid:{}", entry.PaidAmount));
    return Join(entry.FreeAmount < 0 ? fmt::format("{}(無償)", entry.FreeAmount) : std::string(),
                entry.PaidAmount < 0 ? fmt::format("{}(有償)", entry.PaidAmount) : std::string());
}

std::string PriceText(const net::wire::BillingHistoryInfo& entry) { return fmt::format("\u00a5{}", entry.Price); }

std::string AmountText(const net::wire::BillingHistoryInfo& entry) {
    // The first operand is widened before the addition, so the sum is made in 64 bits. Usage keeps
    // its sign: -30 and -20 give "-50".
    return std::to_string(int64_t{entry.FreeAmount} + entry.PaidAmount);
}

std::string DateString(const net::wire::BillingHistoryInfo& entry) {
    const auto time = EntryTime(entry);
    return time ? DateString(*time) : std::string();
}

std::string TimeString(const net::wire::BillingHistoryInfo& entry) {
    const auto time = EntryTime(entry);
    return time ? TimeString(*time) : std::string();
}

std::string DateString(DateTime value) {
    // floor rounds towards the earlier day, so a time before 1970 keeps its own date too.
    const date::year_month_day ymd{date::floor<date::days>(value)};
    return fmt::format("{:04d}/{:02d}/{:02d}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

std::string TimeString(DateTime value) {
    // What remains after midnight is never negative, thanks to floor. Seconds are dropped, not
    // rounded: 09:05:59 gives "09:05".
    const date::hh_mm_ss<std::chrono::microseconds> time{value - date::floor<date::days>(value)};
    return fmt::format("{:02d}:{:02d}", time.hours().count(), time.minutes().count());
}

}  // namespace PurchaseHistoryTexts
