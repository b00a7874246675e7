// The master-data integrity value sent before a battle: the content hashes of 16 tables.

#include "content/MasterData.h"

#include "content/SaveMasterMetadata.h"
#include "content/TableCsvReader.h"
#include "ui/extensions/ArrayExtentions.h"

#include <array>
#include <string>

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
    std::string joined;
    joined.reserve(ImportantTables.size() * sizeof(TableCsvReader::Hash) * 2);
    for (const char* table : ImportantTables) {
        // A checked archive's content hash is its row's hash, in the same lowercase hex: the archive
        // need not be extracted again.
        const std::string name(TableCsvReader::TableName(table));
        if (SaveMasterMetadata::IsChecked(name)) {
            joined += SaveMasterMetadata::GetHashByName(name);
            continue;
        }
        const auto reader = TableCsvReader::Load(table);
        if (!reader) return engine::Fail(reader.Error());
        joined += ArrayExtentions::ToHexString(reader->FileHash());
    }
    return joined;
}
