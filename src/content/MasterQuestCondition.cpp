/*
 * Builds one condition from a table row; type and value are kept as raw integers.
 */
#include "content/MasterQuestCondition.h"

#include "content/TableCsvReader.h"

MasterQuestCondition::MasterQuestCondition(int32_t id, int32_t quest_condition_group_id, int32_t type, int32_t value)
    : id_(id), quest_condition_group_id_(quest_condition_group_id), type_(type), value_(value) {}

// The type cell is stored as read, so a number without a matching TYPE_ constant is kept too.
std::shared_ptr<const MasterQuestCondition> MasterQuestCondition::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterQuestCondition>(MasterQuestCondition{
        reader.GetInt("id"), reader.GetInt("quest_condition_group_id"), reader.GetInt("type"), reader.GetInt("value")});
}
