// The master-data integrity value sent before a battle: the content hashes of 16 tables.

#include "content/MasterData.h"

#include "content/TableCsvReader.h"
#include "ui/extensions/ArrayExtentions.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// The server joins the hashes in this order, which is not the order of the names.
constexpr std::array<const char*, 16> ImportantTables{
    "boss_action.csv",
    "boss_original_skill_active.csv",
    "boss_parts.csv",
    "boss_skill_active.csv",
    "chara_active_skill_growth.csv",
    "chara_skill_active.csv",
    "chara.csv",
    "element_skill_active.csv",
    "element_skill_passive.csv",
    "element_stone.csv",
    "equipment_skill_passive.csv",
    "equipment.csv",
    "game_constant.csv",
    "guest_user.csv",
    "original_skill_active.csv",
    "original_skill_passive.csv",
};

}  // namespace

engine::Result<std::string> MasterData::CalcImportantMasterHash() {
    std::vector<uint8_t> joined;
    joined.reserve(ImportantTables.size() * sizeof(TableCsvReader::Hash));
    for (const char* table : ImportantTables) {
        const auto reader = TableCsvReader::Load(table);
        if (!reader) return engine::Fail(reader.Error());
        const TableCsvReader::Hash& hash = reader->FileHash();
        joined.insert(joined.end(), hash.begin(), hash.end());
    }
    return ArrayExtentions::ToHexString(joined);
}
