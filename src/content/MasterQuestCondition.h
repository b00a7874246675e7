#pragma once
// One row of "quest_condition.csv": one party condition of an episode's condition group.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterQuestCondition {
public:
    MasterQuestCondition(int32_t id, int32_t quest_condition_group_id, int32_t type, int32_t value);
    /// The current row of "quest_condition.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestCondition> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_condition_group_id() const { return quest_condition_group_id_; }
    int32_t type() const { return type_; }
    int32_t value() const { return value_; }

    static constexpr int32_t TYPE_CONTINUE = 1;
    static constexpr int32_t TYPE_FRIEND = 2;
    static constexpr int32_t TYPE_MYSELF_CHARA_IGNORE = 3;
    static constexpr int32_t TYPE_MYSELF_CHARA_INCLUDE = 4;
    static constexpr int32_t TYPE_CHARA_COUNT = 8;
    static constexpr int32_t VALUE_FRINED_UNREQUIRED = 0;
    static constexpr int32_t VALUE_FRINED_REQUIRED = 1;

private:
    int32_t id_;
    int32_t quest_condition_group_id_;
    int32_t type_;
    int32_t value_;
};
