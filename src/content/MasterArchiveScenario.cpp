/*
 * Copies two integer cells of the reader's current row into an immutable shared object; if a
 * getter throws, no object is made.
 */
#include "content/MasterArchiveScenario.h"

#include "content/TableCsvReader.h"

MasterArchiveScenario::MasterArchiveScenario(int32_t id, int32_t quest_group_id)
    : id_(id), quest_group_id_(quest_group_id) {}

std::shared_ptr<const MasterArchiveScenario> MasterArchiveScenario::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterArchiveScenario>(
        MasterArchiveScenario{reader.GetInt("id"), reader.GetInt("quest_group_id")});
}
