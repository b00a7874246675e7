/*
 * Joins a row's id to the slot contents that the base class reads and resolves.
 */
#include "content/MasterBossSkillActive.h"

#include "content/TableCsvReader.h"

MasterBossSkillActive::MasterBossSkillActive(int32_t id, const Contents& contents)
    : MasterOriginalSkillContents(contents), id_(id) {}

std::shared_ptr<const MasterBossSkillActive> MasterBossSkillActive::FromRow(const TableCsvReader& reader) {
    // Read in a statement of its own because function arguments have no fixed evaluation order;
    // this way id is always read before the slots.
    const int32_t id = reader.GetInt("id");
    return std::make_shared<const MasterBossSkillActive>(id, ReadContents(reader));
}

MasterData::List<MasterBossOriginalSkillActive> MasterBossSkillActive::MasterBossOriginalSkillActiveList() const {
    return RowsIn(MasterData::bossOriginalSkillActive());
}
