/*
 * Builds a condition group's id and text from a table row; the text is moved into place, not
 * copied again.
 */
#include "content/MasterQuestConditionGroup.h"

#include "content/TableCsvReader.h"

#include <utility>

MasterQuestConditionGroup::MasterQuestConditionGroup(int32_t id, std::string description)
    : id_(id), description_(std::move(description)) {}

std::shared_ptr<const MasterQuestConditionGroup> MasterQuestConditionGroup::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterQuestConditionGroup>(
        MasterQuestConditionGroup{reader.GetInt("id"), reader.GetString("description")});
}
