/*
 * Turns a table row into an immutable element skill and, on request, lists the original active
 * skills that belong to it.
 */
#include "content/MasterElementSkillActive.h"

#include "content/MasterCells.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterElementSkillActive::MasterElementSkillActive(int32_t id, std::string name, std::string description,
                                                   int32_t formation_pattern_id, float cool_time,
                                                   const Contents& contents)
    : MasterOriginalSkillContents(contents), id_(id), name_(std::move(name)),
      description_(MasterCells::MultiLineText(std::move(description))), formation_pattern_id_(formation_pattern_id),
      cool_time_(cool_time) {}

std::shared_ptr<const MasterElementSkillActive> MasterElementSkillActive::FromRow(const TableCsvReader& reader) {
    // The values must follow the constructor's parameter order.
    return std::make_shared<const MasterElementSkillActive>(MasterElementSkillActive{
        reader.GetInt("id"), reader.GetString("name"), reader.GetString("description"),
        reader.GetInt("formation_pattern_id"), reader.GetFloat("cool_time"), ReadContents(reader)});
}

// The list is put together on each call from the shared store, so it needs
// original_skill_active.csv loaded and belongs on the main thread.
MasterData::List<MasterOriginalSkillActive> MasterElementSkillActive::MasterOriginalSkillActiveList() const {
    return RowsIn(MasterData::originalSkillActive());
}
