#pragma once
// One row of "material.csv": a growth material.

#include "content/Rarity.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterMaterial {
public:
    MasterMaterial(int32_t material_id, std::string name, Rarity rarity, std::string description);
    /// The current row of "material.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterMaterial> FromRow(const TableCsvReader& reader);

    int32_t material_id() const { return material_id_; }
    const std::string& name() const { return name_; }
    Rarity rarity() const { return rarity_; }
    const std::string& description() const { return description_; }
    /// "ma" and the id, zero-padded to at least five digits: the name of the material's picture.
    std::string GetResourceId() const;

private:
    int32_t material_id_;
    std::string name_;
    Rarity rarity_;
    std::string description_;
};
