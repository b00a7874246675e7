#pragma once
// One row of "quest_condition_group.csv": the condition text of a party-condition group.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterQuestConditionGroup {
public:
    MasterQuestConditionGroup(int32_t id, std::string description);
    /// The current row of "quest_condition_group.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestConditionGroup> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& description() const { return description_; }

private:
    int32_t id_;
    std::string description_;
};
