/*
 * Loads the shop's CSV tables into plain record vectors and answers lookups over them by linear
 * scan. Load takes the files one after another: ReadAll reads the rows of a file and passes each
 * to a reader, which turns cells into fields through Number and Text. The first error ends the
 * load and travels up as it is, so a caller gets either a full ShopTables or a message, never a
 * half-filled object. The lookups are const, so the pointers from Product and Entry point into
 * vectors that stay as loaded while the object lives and is not assigned to.
 */
#include "devserver/core/ShopTables.h"

#include "devserver/core/CsvTable.h"

#include <algorithm>
#include <charconv>

namespace devserver {
namespace {

// Puts the prefix that Number uses on a CSV read error too, so that the messages of a failed load
// start alike.
engine::Result<std::vector<CsvRow>> ReadTable(const std::filesystem::path& file) {
    auto rows = ReadCsvTable(file);
    if (!rows) return engine::Fail("shop tables: " + rows.Error());
    return rows;
}

/// A cell as a whole number; an empty cell is 0, anything else that is no number fails.
engine::Result<std::int32_t> Number(const CsvRow& row, std::string_view column,
                                    const std::string& table) {
    // A column that is absent fails, unlike an empty cell: a renamed header would otherwise turn
    // the whole column into zeros.
    const auto found = row.find(column);
    if (found == row.end()) return engine::Fail("shop tables: " + table + " has no column " + std::string(column));
    const std::string& text = found->second;
    // Has to come before the parse, because from_chars reports an error for an empty range. An
    // empty daily_limit cell thus becomes 0, which means no limit.
    if (text.empty()) return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed. 3000000000 sets the error because it does not fit 32 bits, while
    // "12a" parses as 12 without an error and is caught only because the end stops at the "a". A
    // leading space or plus sign fails as well; "-3" is accepted.
    if (error != std::errc() || end != text.data() + text.size())
        return engine::Fail("shop tables: " + table + " column " + std::string(column) + " is no number: '" + text + "'");
    return value;
}

// Takes a missing column as empty text instead of failing, so a table without "present_text" loads
// with contents that are no presents.
std::string Text(const CsvRow& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}

/// Reads each row of the table into a record with the reader; the first fault ends the load.
template <typename Record, typename Reader>
engine::Result<std::vector<Record>> ReadAll(const std::filesystem::path& folder, const std::string& table, Reader read) {
    // A table with no rows is no fault: the loop is skipped and an empty vector comes back. The
    // reader also gets the table's file name, which its messages need.
    auto rows = ReadTable(folder / table);
    if (!rows) return engine::Fail(rows.Error());
    std::vector<Record> records;
    for (const auto& row : *rows) {
        auto record = read(row, table);
        if (!record) return engine::Fail(record.Error());
        records.push_back(std::move(*record));
    }
    return records;
}

using Row = CsvRow;

engine::Result<ShopLimit> ReadLimit(const Row& row, const std::string& table) {
    ShopLimit limit;
    // Pairs each column with the address of its field. The binding copies the pair, but the copied
    // pointer still leads into `limit`, so the assignment in the loop fills the record.
    for (auto [column, field] : {std::pair{"id", &limit.id}, std::pair{"shop_id", &limit.shopId},
                                 std::pair{"total_limit", &limit.totalLimit}, std::pair{"daily_limit", &limit.dailyLimit}}) {
        auto value = Number(row, column, table);
        if (!value) return engine::Fail(value.Error());
        *field = *value;
    }
    return limit;
}

engine::Result<ShopProduct> ReadProduct(const Row& row, const std::string& table) {
    ShopProduct product;
    // The id stays text, since Product compares it character by character; the numeric cells go
    // through the same pointer list as in ReadLimit.
    product.platformProductId = Text(row, "platform_product_id");
    for (auto [column, field] : {std::pair{"shop_type", &product.shopType}, std::pair{"shop_id", &product.shopId},
                                 std::pair{"yen_price", &product.yenPrice}}) {
        auto value = Number(row, column, table);
        if (!value) return engine::Fail(value.Error());
        *field = *value;
    }
    return product;
}

}  // namespace

engine::Result<ShopTables> ShopTables::Load(const std::filesystem::path& folder) {
    ShopTables tables;
    auto entries = ReadAll<ShopEntry>(folder, "shop_gem.csv", [](const Row& row, const std::string& table) -> engine::Result<ShopEntry> {
        // Both cells are read before either is tested; when both are bad, the message is the one
        // about the id.
        auto id = Number(row, "id", table);
        auto type = Number(row, "shop_type", table);
        if (!id) return engine::Fail(id.Error());
        if (!type) return engine::Fail(type.Error());
        return ShopEntry{*id, Text(row, "name"), *type};
    });
    if (!entries) return engine::Fail(entries.Error());
    tables.entries_ = std::move(*entries);
    // The products of both stores end up in one vector, Google's rows first. An id that both files
    // list is therefore found with the shop id and price of the Google row.
    for (const char* table : {"shop_google_product.csv", "shop_apple_product.csv"}) {
        auto products = ReadAll<ShopProduct>(folder, table, ReadProduct);
        if (!products) return engine::Fail(products.Error());
        tables.products_.insert(tables.products_.end(), products->begin(), products->end());
    }
    auto contents = ReadAll<ShopContent>(folder, "shop_product_content.csv",
                                         [](const Row& row, const std::string& table) -> engine::Result<ShopContent> {
                                             ShopContent content;
                                             // The pointers in the list below must share one type,
                                             // so the flag is read into a whole number first and
                                             // turned into the bool afterwards.
                                             std::int32_t paid = 0;
                                             for (auto [column, field] :
                                                  {std::pair{"shop_id", &content.shopId},
                                                   std::pair{"virtual_money_master_id", &content.virtualMoneyId},
                                                   std::pair{"is_paid", &paid}, std::pair{"amount", &content.amount}}) {
                                                 auto value = Number(row, column, table);
                                                 if (!value) return engine::Fail(value.Error());
                                                 *field = *value;
                                             }
                                             // Only 1 marks a paid content; 0, an empty cell or
                                             // any other number makes it free.
                                             content.paid = paid == 1;
                                             content.presentText = Text(row, "present_text");
                                             return content;
                                         });
    if (!contents) return engine::Fail(contents.Error());
    tables.contents_ = std::move(*contents);
    auto sales = ReadAll<ShopLimit>(folder, "virtual_money_shop_sale.csv", ReadLimit);
    if (!sales) return engine::Fail(sales.Error());
    tables.sales_ = std::move(*sales);
    auto packs = ReadAll<ShopLimit>(folder, "virtual_money_shop_pack.csv", ReadLimit);
    if (!packs) return engine::Fail(packs.Error());
    tables.packs_ = std::move(*packs);
    // Keeps just two columns of the currency table, as pairs of currency id and item id in file
    // order.
    auto money = ReadAll<std::pair<std::int32_t, std::int32_t>>(
        folder, "virtual_money.csv",
        [](const Row& row, const std::string& table) -> engine::Result<std::pair<std::int32_t, std::int32_t>> {
            auto id = Number(row, "id", table);
            auto item = Number(row, "relational_id", table);
            if (!id) return engine::Fail(id.Error());
            if (!item) return engine::Fail(item.Error());
            return std::pair{*id, *item};
        });
    if (!money) return engine::Fail(money.Error());
    tables.virtualMoneyItems_ = std::move(*money);
    return tables;
}

// The comparison is exact, with case, and the first match wins. The pointer leads into products_,
// so it must not outlive this object.
const ShopProduct* ShopTables::Product(std::string_view platformProductId) const {
    const auto found = std::find_if(products_.begin(), products_.end(), [&](const ShopProduct& product) {
        return product.platformProductId == platformProductId;
    });
    return found != products_.end() ? &*found : nullptr;
}

const ShopEntry* ShopTables::Entry(std::int32_t shopId) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const ShopEntry& entry) { return entry.id == shopId; });
    return found != entries_.end() ? &*found : nullptr;
}

// A shop entry may grant several things, for example paid gems and free gems in two rows, so all
// matching rows are copied out in file order. An unknown shop id gives an empty list, not an
// error.
std::vector<ShopContent> ShopTables::Contents(std::int32_t shopId) const {
    std::vector<ShopContent> granted;
    std::copy_if(contents_.begin(), contents_.end(), std::back_inserter(granted),
                 [&](const ShopContent& content) { return content.shopId == shopId; });
    return granted;
}

std::int32_t ShopTables::ItemOfVirtualMoney(std::int32_t virtualMoneyId) const {
    for (const auto& [id, item] : virtualMoneyItems_)
        if (id == virtualMoneyId) return item;
    // A currency whose relational_id cell is empty also gives 0, so the caller cannot tell it from
    // an unknown one.
    return 0;
}

}  // namespace devserver
