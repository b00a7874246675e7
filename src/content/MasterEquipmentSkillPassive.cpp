/*
 * Turns a row into an unchanging equipment skill, with its description's line breaks normalised.
 * The effect slots stay ids until the effect rows are requested, so an unknown effect id surfaces
 * then and not while loading.
 */
#include "content/MasterEquipmentSkillPassive.h"

#include "content/MasterCells.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterEquipmentSkillPassive::MasterEquipmentSkillPassive(int32_t id, std::string name, std::string description,
                                                         const Contents& contents)
    : MasterOriginalSkillContents(contents), id_(id), name_(std::move(name)),
      description_(MasterCells::MultiLineText(std::move(description))) {}

std::shared_ptr<const MasterEquipmentSkillPassive> MasterEquipmentSkillPassive::FromRow(const TableCsvReader& reader) {
    // ReadContents gathers the slot columns from the same reader row, so the reader must not
    // advance in between.
    return std::make_shared<const MasterEquipmentSkillPassive>(MasterEquipmentSkillPassive{
        reader.GetInt("id"), reader.GetString("name"), reader.GetString("description"), ReadContents(reader)});
}

MasterData::List<MasterOriginalSkillPassive> MasterEquipmentSkillPassive::MasterOriginalSkillPassiveList() const {
    return RowsIn(MasterData::originalSkillPassive());
}
