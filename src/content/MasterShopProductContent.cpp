/*
 * Holds the contents of shop products and adds up their amounts. A caller first collects a shop's
 * rows with OfShop, then passes that list to the total, paid or free sum. The three sums share one
 * helper and differ only in which rows they count.
 */
#include "content/MasterShopProductContent.h"

#include "content/MasterData.h"
#include "content/TableCsvReader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Adds the amounts of the rows that the predicate accepts; an empty list gives 0.
template <typename Counts>
int32_t SumAmount(const MasterShopProductContent::Rows& contents, Counts counts) {
    // The sum is kept in 64 bits and limited only at the end, so it cannot wrap: two amounts of
    // 2,000,000,000 give 2,147,483,647.
    int64_t sum = 0;
    for (const auto& content : contents)
        if (counts(*content)) sum += content->amount();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

MasterShopProductContent::MasterShopProductContent(int32_t id, std::string name, int32_t virtual_money_master_id,
                                                   int32_t shop_type, std::string present_text, int32_t shop_id,
                                                   int32_t is_paid, int32_t amount, int32_t yen_price)
    : id_(id), name_(std::move(name)), virtual_money_master_id_(virtual_money_master_id), shop_type_(shop_type),
      present_text_(std::move(present_text)), shop_id_(shop_id), is_paid_(is_paid), amount_(amount),
      yen_price_(yen_price) {}

std::shared_ptr<const MasterShopProductContent> MasterShopProductContent::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterShopProductContent>(MasterShopProductContent{
        reader.GetInt("id"), reader.GetString("name"), reader.GetInt("virtual_money_master_id"),
        reader.GetInt("shop_type"), reader.GetString("present_text"), reader.GetInt("shop_id"),
        reader.GetInt("is_paid"), reader.GetInt("amount"), reader.GetInt("yen_price")});
}

// Scans the whole table and keeps its order; an unknown shop gives an empty list, not an error.
MasterShopProductContent::Rows MasterShopProductContent::OfShop(int32_t shop_id) {
    Rows contents;
    for (const auto& content : MasterData::shopProductContent())
        if (content->shop_id() == shop_id) contents.push_back(content);
    return contents;
}

// Counts rows whatever their is_paid value, so a row with 2 is in this total but in neither the
// paid nor the free amount.
int32_t MasterShopProductContent::TotalAmount(const Rows& contents) {
    return SumAmount(contents, [](const MasterShopProductContent&) { return true; });
}

int32_t MasterShopProductContent::PaidAmount(const Rows& contents) {
    return SumAmount(contents, [](const MasterShopProductContent& content) { return content.is_paid() == 1; });
}

int32_t MasterShopProductContent::FreeAmount(const Rows& contents) {
    return SumAmount(contents, [](const MasterShopProductContent& content) { return content.is_paid() == 0; });
}
