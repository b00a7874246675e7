#pragma once
// The master tables the shop rules sell from, read from their CSV sources: the shop entries, the
// products of both platform stores, what each entry grants, and the sale and pack limits.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct ShopEntry {
    std::int32_t id = 0;
    std::string name;
    std::int32_t shopType = 0;  ///< 1 gems, 2 a limited pack
};

struct ShopProduct {
    std::int32_t shopType = 0;
    std::int32_t shopId = 0;
    std::string platformProductId;
    std::int32_t yenPrice = 0;
};

struct ShopContent {
    std::int32_t shopId = 0;
    std::int32_t virtualMoneyId = 0;
    bool paid = false;
    std::int32_t amount = 0;
    std::string presentText;  ///< non-empty: granted as a present with this text
};

/// A sale or a pack: its limits on the purchases of one shop entry; a limit of 0 is none.
struct ShopLimit {
    std::int32_t id = 0;
    std::int32_t shopId = 0;
    std::int32_t totalLimit = 0;
    std::int32_t dailyLimit = 0;
};

class ShopTables {
public:
    /// No tables: every product is unknown.
    ShopTables() = default;
    /// Reads "shop_gem.csv", "shop_google_product.csv", "shop_apple_product.csv",
    /// "shop_product_content.csv", "virtual_money_shop_sale.csv", "virtual_money_shop_pack.csv" and
    /// "virtual_money.csv" of the folder (header row, comma-separated cells without quoting). A file
    /// that is missing or does not read fails the load, naming it.
    static engine::Result<ShopTables> Load(const std::filesystem::path& folder);

    /// The product of either store with the id; nullptr when neither sells it.
    const ShopProduct* Product(std::string_view platformProductId) const;
    const ShopEntry* Entry(std::int32_t shopId) const;
    std::vector<ShopContent> Contents(std::int32_t shopId) const;
    const std::vector<ShopLimit>& Sales() const { return sales_; }
    const std::vector<ShopLimit>& Packs() const { return packs_; }
    /// The item a currency is granted as when it goes to the present box; 0 when unknown.
    std::int32_t ItemOfVirtualMoney(std::int32_t virtualMoneyId) const;

private:
    std::vector<ShopEntry> entries_;
    std::vector<ShopProduct> products_;
    std::vector<ShopContent> contents_;
    std::vector<ShopLimit> sales_;
    std::vector<ShopLimit> packs_;
    std::vector<std::pair<std::int32_t, std::int32_t>> virtualMoneyItems_;
};

}  // namespace devserver
