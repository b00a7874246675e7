#pragma once
// One row of "quest_recommended.csv": the level and attribute recommended for a quest.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterQuestRecommended {
public:
    MasterQuestRecommended(int32_t id, int32_t quest_id, int32_t recommended_level, int32_t recommended_attr);
    /// The current row of "quest_recommended.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterQuestRecommended> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_id() const { return quest_id_; }
    int32_t recommended_level() const { return recommended_level_; }
    /// An Attribute number.
    int32_t recommended_attr() const { return recommended_attr_; }

private:
    int32_t id_;
    int32_t quest_id_;
    int32_t recommended_level_;
    int32_t recommended_attr_;
};
