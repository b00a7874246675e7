// The purchase history's pages and row texts.
#include "shop/PurchaseHistoryTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks the functions that count history pages and write row texts, on entries built in memory
// and without a popup or runtime. A table covers the page counts around multiples of ten, and the
// other tests compare the strings made from single entries. The helper's defaults fill in the
// fields a test doesn't look at.
net::wire::BillingHistoryInfo HistoryEntry(int32_t free, int32_t paid, int32_t price = 0,
                                           net::wire::Text time = std::string("2024-05-01 09:05:00")) {
    net::wire::BillingHistoryInfo entry;
    entry.Name = std::string("gem pack");
    entry.FreeAmount = free;
    entry.PaidAmount = paid;
    entry.Price = price;
    entry.PurchasedTime = std::move(time);
    return entry;
}

// lastRows belongs to page index pages - 1, so with a single page it equals firstRows.
struct PagerCase {
    std::size_t entries;
    int32_t pages;
    int32_t firstRows;
    int32_t lastRows;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PagerCase.
void PrintTo(const PagerCase& row, std::ostream* out) { *out << row.entries << " entries"; }

class PurchaseHistoryPages : public testing::TestWithParam<PagerCase> {};

TEST_P(PurchaseHistoryPages, HoldTenEntriesAndTheLastTheRest) {
    const PagerCase& row = GetParam();
    EXPECT_EQ(PurchaseHistoryTexts::PageCount(row.entries), row.pages);
    EXPECT_EQ(PurchaseHistoryTexts::RowCount(row.entries, 0), row.firstRows);
    EXPECT_EQ(PurchaseHistoryTexts::RowCount(row.entries, row.pages - 1), row.lastRows);
    // An index one past the last page must give 0. With 25 entries and index 3, plain subtraction
    // would give 25 - 30 = -5.
    EXPECT_EQ(PurchaseHistoryTexts::RowCount(row.entries, row.pages), 0);
}

// Zero entries still make one page, which keeps pages - 1 a valid index in each row.
INSTANTIATE_TEST_SUITE_P(PurchaseHistoryTexts, PurchaseHistoryPages,
                         testing::Values(PagerCase{0, 1, 0, 0}, PagerCase{10, 1, 10, 10}, PagerCase{11, 2, 10, 1},
                                         PagerCase{20, 2, 10, 10}, PagerCase{25, 3, 10, 5}));

TEST(PurchaseHistoryTexts, PurchaseDescriptionNamesThePositiveAmountsFreeFirst) {
    EXPECT_EQ(PurchaseHistoryTexts::PurchaseDescription(HistoryEntry(20, 100)), "+20(無償)/+100(有償)");
    EXPECT_EQ(PurchaseHistoryTexts::PurchaseDescription(HistoryEntry(0, 500)), "+500(有償)");
    EXPECT_EQ(PurchaseHistoryTexts::PurchaseDescription(HistoryEntry(30, 0)), "+30(無償)");
    EXPECT_EQ(PurchaseHistoryTexts::PurchaseDescription(HistoryEntry(0, 0)), "");
    // Negative amounts are left out just as zeros are; they belong to the usage text.
    EXPECT_EQ(PurchaseHistoryTexts::PurchaseDescription(HistoryEntry(-5, -5)), "");
}

TEST(PurchaseHistoryTexts, UsageDescriptionKeepsTheMinusSigns) {
    EXPECT_EQ(PurchaseHistoryTexts::UsageDescription(HistoryEntry(-30, -20)), "-30(無償)/-20(有償)");
    EXPECT_EQ(PurchaseHistoryTexts::UsageDescription(HistoryEntry(-50, 0)), "-50(無償)");
    EXPECT_EQ(PurchaseHistoryTexts::UsageDescription(HistoryEntry(0, -20)), "-20(有償)");
    // The reverse of the purchase text: a positive amount is no usage and is not named.
    EXPECT_EQ(PurchaseHistoryTexts::UsageDescription(HistoryEntry(10, 0)), "");
}

TEST(PurchaseHistoryTexts, PriceHasTheYenSignAndNoGrouping) {
    EXPECT_EQ(PurchaseHistoryTexts::PriceText(HistoryEntry(0, 0, 1200)), "\u00a51200");
    EXPECT_EQ(PurchaseHistoryTexts::PriceText(HistoryEntry(0, 500, 610)), "¥610");
    EXPECT_EQ(PurchaseHistoryTexts::AmountText(HistoryEntry(0, 500, 610)), "500");
    // The amount is the sum of both kinds, 20 + 100, while the price plays no part in it.
    EXPECT_EQ(PurchaseHistoryTexts::AmountText(HistoryEntry(20, 100)), "120");
}

TEST(PurchaseHistoryTexts, DateAndTimeAreWrittenAsTheServerSentThem) {
    EXPECT_EQ(PurchaseHistoryTexts::DateString(HistoryEntry(0, 0)), "2024/05/01");
    EXPECT_EQ(PurchaseHistoryTexts::TimeString(HistoryEntry(0, 0)), "09:05");
    // A "T" between date and time is read like a space, and 23:59 stays 23:59 because no time zone
    // shift is applied.
    EXPECT_EQ(PurchaseHistoryTexts::TimeString(HistoryEntry(0, 0, 0, std::string("2024-12-31T23:59:59"))), "23:59");
}

TEST(PurchaseHistoryTexts, AnUnreadableTimeLeavesDateAndTimeEmpty) {
    // A default-constructed text and texts that hold no date take the same way out: both functions
    // return normally and show no part of the input.
    for (const net::wire::Text& time : {net::wire::Text{}, net::wire::Text{"yesterday"}, net::wire::Text{""}}) {
        EXPECT_EQ(PurchaseHistoryTexts::DateString(HistoryEntry(0, 0, 0, time)), "");
        EXPECT_EQ(PurchaseHistoryTexts::TimeString(HistoryEntry(0, 0, 0, time)), "");
    }
}

}  // namespace
