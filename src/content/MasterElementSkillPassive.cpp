/*
 * Turns the current table row into an unchanging passive skill and resolves its effect slots
 * against the passive effect table only when asked, so building a row never needs that table.
 */
#include "content/MasterElementSkillPassive.h"

#include "content/MasterOriginalSkillPassive.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterElementSkillPassive::MasterElementSkillPassive(int32_t id, std::string name, std::string description,
                                                     const Contents& contents)
    : MasterOriginalSkillContents(contents), id_(id), name_(std::move(name)), description_(std::move(description)) {}

std::shared_ptr<const MasterElementSkillPassive> MasterElementSkillPassive::FromRow(const TableCsvReader& reader) {
    // Braces evaluate their arguments left to right, so the columns are read in the order written.
    return std::make_shared<const MasterElementSkillPassive>(MasterElementSkillPassive{
        reader.GetInt("id"), reader.GetString("name"), reader.GetString("description"), ReadContents(reader)});
}

MasterData::List<MasterOriginalSkillPassive> MasterElementSkillPassive::MasterOriginalSkillPassiveList() const {
    return RowsIn(MasterData::originalSkillPassive());
}
