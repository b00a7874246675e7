/*
 * Builds a shared read-only record from the reader's current row; the label arrives by value and
 * is moved into the field rather than copied again.
 */
#include "content/MasterBossName.h"

#include "content/TableCsvReader.h"

#include <utility>

MasterBossName::MasterBossName(int32_t id, std::string label, int32_t quest_group_id)
    : id_(id), label_(std::move(label)), quest_group_id_(quest_group_id) {}

std::shared_ptr<const MasterBossName> MasterBossName::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterBossName>(
        MasterBossName{reader.GetInt("id"), reader.GetString("label"), reader.GetInt("quest_group_id")});
}
