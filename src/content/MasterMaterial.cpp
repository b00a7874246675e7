/*
 * Builds a shared, immutable material from a table row and derives its picture name from the id on
 * demand.
 */
#include "content/MasterMaterial.h"

#include "content/TableCsvReader.h"

#include <fmt/format.h>

#include <utility>

MasterMaterial::MasterMaterial(int32_t material_id, std::string name, Rarity rarity, std::string description)
    : material_id_(material_id), name_(std::move(name)), rarity_(rarity), description_(std::move(description)) {}

std::shared_ptr<const MasterMaterial> MasterMaterial::FromRow(const TableCsvReader& reader) {
    // The rarity cell is cast without a range check, so a number with no enumerator is not
    // rejected here.
    return std::make_shared<const MasterMaterial>(MasterMaterial{reader.GetInt("id"), reader.GetString("name"),
                                                                 static_cast<Rarity>(reader.GetInt("rarity")),
                                                                 reader.GetString("description")});
}

// Id 42 gives "ma00042"; 123456 is wider than the padding and gives "ma123456" uncut.
std::string MasterMaterial::GetResourceId() const { return fmt::format("ma{:05d}", material_id_); }
