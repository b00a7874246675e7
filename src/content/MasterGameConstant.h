#pragma once
// One row of "game_constant.csv": a tunable number of the game (a cost, a rate, a limit) kept as text.

#include "content/Rarity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TableCsvReader;

class MasterGameConstant {
public:
    MasterGameConstant(std::string name, std::string value);
    /// The current row of "game_constant.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterGameConstant> FromRow(const TableCsvReader& reader);

    /// The row of MasterData::gameConstant under name. Throws std::out_of_range when there is none.
    static const MasterGameConstant& Get(const std::string& name);
    /// The row named prefix followed by the rarity's word: R, SR, UR or LE. Throws std::out_of_range for
    /// any other rarity or a missing row.
    static const MasterGameConstant& GetByRarity(std::string_view prefix, Rarity rarity);
    /// "AWAKENING_ITEM_REQUIRE_NUMBER_" followed by number, as an integer: how many of an awakening
    /// item an awakening takes, 0 for the item of the unit's own rarity and one more per rarity below.
    static int32_t AwakeningItemRequireNumber(int32_t number);

    const std::string& name() const { return name_; }
    const std::string& value() const { return value_; }
    /// value as a decimal integer, blanks around it and a leading sign allowed; 0 when it is not one
    /// or does not fit.
    int32_t GetInt() const;
    /// value as a decimal number with "." as the point; 0 when it is not one.
    float GetFloat() const;

private:
    std::string name_;
    std::string value_;
};
