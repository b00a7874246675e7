#pragma once
// One row of "boss_name.csv": a boss whose true name shows once a quest group is cleared.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterBossName {
public:
    MasterBossName(int32_t id, std::string label, int32_t quest_group_id);
    /// The current row of "boss_name.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterBossName> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// The label of the boss's status line.
    const std::string& label() const { return label_; }
    /// The quest group whose clearing reveals the true name; less than 1 means never.
    int32_t quest_group_id() const { return quest_group_id_; }

private:
    int32_t id_;
    std::string label_;
    int32_t quest_group_id_;
};
