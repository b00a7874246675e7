#pragma once
// The master rows the possession calls price by, read from their CSV sources: each equipment's sale
// price and the storage expansion's game constants.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct EquipmentPrice {
    std::int32_t sellPrice = 0;
    std::int32_t sellPriceRate = 0;  ///< percent of the price a combined piece sells for
};

class PossessionTables {
public:
    /// No tables: no equipment is known, every constant is 0.
    PossessionTables() = default;
    /// Reads "equipment.csv" (id, sell_price, sell_price_rate) and "game_constant.csv" (name, value) of
    /// the folder (header row, comma-separated cells without quoting). A file that is missing or does
    /// not read fails the load, naming it.
    static engine::Result<PossessionTables> Load(const std::filesystem::path& folder);

    /// The price row of a master equipment; none when the master lacks it.
    std::optional<EquipmentPrice> Price(std::int64_t equipmentId) const;
    /// The glint a piece sells for: the price, for a combined piece (combineCnt 1 or more) the price
    /// times the rate over 100, truncated.
    static std::int64_t SellGlint(const EquipmentPrice& price, std::int64_t combineCnt);
    /// The game constant's value; 0 when there is no such row.
    std::int32_t Constant(std::string_view name) const;

    void SetPrice(std::int64_t equipmentId, EquipmentPrice price) { prices_[equipmentId] = price; }
    void SetConstant(std::string name, std::int32_t value) { constants_[std::move(name)] = value; }

private:
    std::map<std::int64_t, EquipmentPrice> prices_;
    std::map<std::string, std::int32_t, std::less<>> constants_;
};

}  // namespace devserver
