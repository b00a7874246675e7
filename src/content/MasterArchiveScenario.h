#pragma once
// One row of "archive_scenario.csv": a quest group whose scenarios belong to the scenario archive.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterArchiveScenario {
public:
    MasterArchiveScenario(int32_t id, int32_t quest_group_id);
    /// The current row of "archive_scenario.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterArchiveScenario> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_group_id() const { return quest_group_id_; }

private:
    int32_t id_;
    int32_t quest_group_id_;
};
